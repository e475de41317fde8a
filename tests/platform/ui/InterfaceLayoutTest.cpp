/*
 * Checks how interface units become screen pixels, from the canvas scale factor to the rectangle
 * of a nested element. Layout values are in units with y upwards, while the expected PixelRect is
 * x, y, width, height in pixels with y downwards from the top of the screen. The scene tests set
 * the screen size, build a canvas with elements below it, then read the rectangles without
 * stepping a frame, so a changed field must show in the next read.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/Scene.h"

using namespace pawpath::platform;

TEST(CanvasScaler, BlendsWidthAndHeightRatiosInBothOrientations) {
    struct Case {
        Vector2 screen;
        // Weights the two ratios as exponents: (width / 1280)^(1 - match) * (height / 720)^match.
        // For 720x1280 at 0.5 that is sqrt(0.5625 * 1.7778) = 1.
        float match;
        float scale;
    } cases[] = {
        {{1280, 720}, 0.5f, 1.0f},
        {{2560, 1440}, 0.5f, 2.0f},
        {{1920, 1080}, 0.0f, 1.5f},
        {{720, 1280}, 0.0f, 0.5625f},    // portrait by width
        {{720, 1280}, 1.0f, 1.777778f},  // portrait by height
        {{720, 1280}, 0.5f, 1.0f},       // halfway on a log scale, not 1.17
        {{0, 0}, 0.5f, 1.0f},            // no screen yet
    };
    CanvasScaler scaler;
    scaler.referenceResolution = {1280, 720};
    for (const Case& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.GetScaleFactor(c.screen), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y;
    }
}

TEST(RectTransform, AnchorsPivotAndOffsetsPlaceElementsOnEitherScreen) {
    struct Layout {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    // On 640x1280 the right edge is 20 units, or 10 px, inside 640 and the width is 100 px, so x =
    // 630 - 100 = 530.
    const Layout corner{"top-right button", {1, 1}, {1, 1}, {1, 1}, {-20, -40}, {200, 100}};
    // With split anchors sizeDelta adds to the anchored span: 1280 - 100 = 1180 units, 590 px at
    // half scale.
    const Layout inset{"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}};
    // The bottom edge sits 30 units (15 px) up, so the top is 1280 - 15 - 75 = 1190.
    const Layout strip{"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 150}};
    struct Case {
        Vector2 screen;  // the scaler follows the width: half a pixel a unit on 640 wide, one on 1280
        Layout layout;
        PixelRect expected;
    } cases[] = {
        {{640, 1280}, corner, {530, 20, 100, 50}},
        {{1280, 640}, corner, {1060, 40, 200, 100}},
        {{640, 1280}, inset, {25, 50, 590, 1180}},
        {{1280, 640}, inset, {50, 100, 1180, 440}},
        {{640, 1280}, strip, {0, 1190, 640, 75}},
    };
    for (const Case& c : cases) {
        Scene scene;
        scene.GetInput().SetScreenSize(c.screen);
        GameObject& canvas = scene.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        CanvasScaler& scaler = canvas.AddComponent<CanvasScaler>();
        scaler.referenceResolution = {1280, 720};
        scaler.matchWidthOrHeight = 0.0f;
        RectTransform& rt = scene.CreateObject("element", &canvas).AddComponent<RectTransform>();
        rt.anchorMin = c.layout.anchorMin;
        rt.anchorMax = c.layout.anchorMax;
        rt.pivot = c.layout.pivot;
        rt.anchoredPosition = c.layout.anchoredPosition;
        rt.sizeDelta = c.layout.sizeDelta;
        SCOPED_TRACE(std::string(c.layout.name) + (c.screen.x < c.screen.y ? " portrait" : " landscape"));
        EXPECT_EQ(rt.GetScreenRect(), c.expected);
        const PixelRect& e = c.expected;
        EXPECT_TRUE(rt.ContainsScreenPoint({e.x + 1, e.y + 1}));
        EXPECT_FALSE(rt.ContainsScreenPoint({e.x - 1, e.y + 1}));
        // Screen y grows downwards, so this point lies just below the bottom edge.
        EXPECT_FALSE(rt.ContainsScreenPoint({e.x + 1, e.y + e.height + 1}));
    }
}

TEST(RectTransform, ChildFollowsScaledParentAboutItsPivot) {
    Scene scene;
    scene.GetInput().SetScreenSize({800, 600});
    GameObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    GameObject& panel = scene.CreateObject("panel", &canvas);
    RectTransform& panelRect = panel.AddComponent<RectTransform>();
    panelRect.sizeDelta = {200, 100};  // x 300–500, y 250–350 at one pixel a unit
    panelRect.pivot = {0, 1};          // grows from its top-left corner
    panelRect.anchoredPosition = {-100, 50};
    RectTransform& child = scene.CreateObject("child", &panel).AddComponent<RectTransform>();
    child.anchorMin = {1, 0};
    child.anchorMax = {1, 0};
    child.sizeDelta = {20, 20};  // centred on the panel's lower-right corner

    EXPECT_EQ(child.GetScreenRect(), (PixelRect{490, 340, 20, 20}));
    // Scaling keeps the pivot corner at (300, 250), so the lower-right corner moves from (500,
    // 350) to (700, 450). The child stays centred there and doubles to 40 px.
    panel.transform.localScale = {2, 2, 1};
    EXPECT_EQ(panelRect.GetScreenRect(), (PixelRect{300, 250, 400, 200}));
    EXPECT_EQ(child.GetScreenRect(), (PixelRect{680, 430, 40, 40}));
    panel.transform.localScale = {1, 0, 1};  // a banner collapsed in height
    // The child's anchor corner has collapsed onto exactly this point, yet a rectangle without
    // height must contain nothing.
    EXPECT_FALSE(child.ContainsScreenPoint({500, 250}));
}
