#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/Scene.h"
#include "platform/ui/ScrollArea.h"
#include "support/PointerRecorder.h"

using namespace pawpath::platform;
using pawpath::platform::testing::PointerRecorder;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A 640 × 360 screen with an interface made for 1280 × 720 (half a pixel a
// unit). The viewport, 400 × 300 units, sits in the middle: on screen
// x 220–420, y 105–255. Its content is a grid of 20 buttons of 100 × 100
// units, four to a row: 500 units tall, so it scrolls by up to 200.
struct ScrollScene {
    ScrollScene() {
        scene.GetInput().SetScreenSize({640, 360});
        GameObject& canvas = scene.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>().referenceResolution = {1280, 720};

        GameObject& viewport = scene.CreateObject("viewport", &canvas);
        viewport.AddComponent<RectTransform>().sizeDelta = {400, 300};
        viewport.AddComponent<Image>();
        area = &viewport.AddComponent<ScrollArea>();

        GameObject& table = scene.CreateObject("table", &viewport);
        content = &table.AddComponent<RectTransform>();
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 0};
        GridLayout& grid = table.AddComponent<GridLayout>();
        grid.cellSize = {100, 100};
        grid.columnCount = 4;
        grid.fitHeight = true;
        area->content = content;

        for (int i = 0; i < 20; ++i) {
            GameObject& item = scene.CreateObject("item" + std::to_string(i), &table);
            item.AddComponent<RectTransform>();
            item.AddComponent<Image>();
            item.AddComponent<Button>().AddListener([this, i] { clicked.push_back(i); });
            item.AddComponent<PointerRecorder>(log);
        }
        scene.Step(kFrame);  // the grid lays its cells out on its first frame
    }

    // Press, travel `dy` pixels in four moves, release.
    void Press(Vector2 at, float dy) {
        Input& input = scene.GetInput();
        input.QueuePointer(PointerPhase::Down, at);
        scene.Step(kFrame);
        for (int step = 1; step <= 4; ++step) {
            input.QueuePointer(PointerPhase::Move, {at.x, at.y + dy * step / 4.0f});
            scene.Step(kFrame);
        }
        input.QueuePointer(PointerPhase::Up, {at.x, at.y + dy});
        scene.Step(kFrame);
    }

    Scene scene;
    ScrollArea* area = nullptr;
    RectTransform* content = nullptr;
    std::vector<int> clicked;
    std::vector<std::string> log;
};

}  // namespace

TEST(ScrollArea, PressBeyondDragThresholdScrollsAndIsNoClick) {
    struct Case {
        int threshold;
        float dy;          // pixels, negative = finger up
        bool click;
        float scrolledTo;  // content's anchored y afterwards, interface units
    } cases[] = {
        {10, -40, false, 80},   // 40 px at half a pixel a unit: 80 units
        {10, -10, true, 0},     // exactly the threshold is still a tap
        {10, -6, true, 0},
        {10, -200, false, 200}, // stops where the last row meets the viewport's bottom
        {10, 60, false, 0},     // the top cannot be pulled down
        {50, -40, true, 0},     // a denser screen's larger threshold keeps this a tap
    };
    for (const Case& c : cases) {
        ScrollScene s;
        s.scene.GetInput().dragThreshold = c.threshold;
        s.Press({245, 150}, c.dy);  // on the first button, near enough its top to end on it
        SCOPED_TRACE("threshold " + std::to_string(c.threshold) + " dy " + std::to_string(c.dy));
        EXPECT_EQ(s.clicked, c.click ? std::vector<int>{0} : std::vector<int>{});
        EXPECT_FLOAT_EQ(s.content->anchoredPosition.y, c.scrolledTo);
        EXPECT_FALSE(s.area->IsDragging());
        // The pressed button is always let go, whether the press ended as a tap or a scroll.
        EXPECT_EQ(std::count(s.log.begin(), s.log.end(), "item0 up"), 1);
    }
}

TEST(ScrollArea, ScrolledContentPutsOtherCellsUnderThePointer) {
    ScrollScene s;
    s.Press({245, 230}, -100);  // one row up: 100 px = 200 units = two rows
    EXPECT_FLOAT_EQ(s.content->anchoredPosition.y, 200);
    s.Press({395, 130}, 0);  // the first visible row is now the third: items 8 to 11
    EXPECT_EQ(s.clicked, std::vector<int>{11});
}

TEST(ScrollArea, CellsOutsideTheViewportCannotBePressed) {
    ScrollScene s;
    // 160 px below the viewport's top: row 3 (items 12 to 15), hidden under the clip.
    s.Press({245, 265}, 0);
    EXPECT_TRUE(s.clicked.empty());
    s.area->clip = false;
    s.Press({245, 265}, 0);
    EXPECT_EQ(s.clicked, std::vector<int>{12});
}
