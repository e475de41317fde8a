// Texts scrolled out of their viewport are not rasterised, and a text whose
// own rectangle is out of view but whose lines reach into it still shows.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Text.h"
#include "SdlTestSupport.h"

namespace pawpath::platform {
namespace {

using testing::Offscreen;

const Color kBackground = Color::FromBytes(10, 10, 10);

// A 200 x 100 viewport in the top half of a 200 x 200 screen.
struct ScrollScene {
    Scene scene;
    GameObject* viewport = nullptr;
    ScrollScene() {
        GameObject& camera = scene.CreateObject("Camera");
        camera.transform.localPosition = {0, 0, -10};
        camera.AddComponent<Camera>().backgroundColor = kBackground;
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        viewport = &scene.CreateObject("Viewport", &canvas);
        auto& rect = viewport->AddComponent<RectTransform>();
        rect.anchorMin = {0, 0.5f};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        viewport->AddComponent<ScrollArea>();
    }
    // A text of `words` in a 200 x 40 box whose top stands `down` units below the viewport's.
    Text& AddText(const std::string& words, float down, TextAnchor alignment) {
        GameObject& object = scene.CreateObject("Text", viewport);
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = {0, 1};
        rect.anchorMax = {1, 1};
        rect.pivot = {0.5f, 1};
        rect.sizeDelta = {0, 40};
        rect.anchoredPosition = {0, -down};
        auto& text = object.AddComponent<Text>();
        text.text = words;
        text.fontSize = 20;
        text.color = Color::White();
        text.alignment = alignment;
        return text;
    }
};

bool InkIn(const PixelImage& frame, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            if (testing::ChannelDistance(frame.GetPixel(x, y), kBackground) > 40) return true;
        }
    }
    return false;
}

TEST(ScrolledText, OutOfItsViewportIsNotRasterisedUnlessItsLinesReachIn) {
    ScrollScene s;
    s.AddText("12", 10, TextAnchor::MiddleCenter);
    // Far below: out of sight whatever its lines.
    s.AddText("34", 400, TextAnchor::MiddleCenter);
    Offscreen screen(200, 200);
    PixelImage frame = screen.Draw(s.scene);
    EXPECT_TRUE(InkIn(frame, 0, 100));
    EXPECT_EQ(screen.renderer->GetTexts().RenderCount(), 1u);

    // Its box starts below the viewport, but its lines stand on the box's
    // bottom edge and climb up into view.
    ScrollScene tall;
    std::string lines;
    for (int i = 0; i < 8; ++i) lines += "line\n";
    tall.AddText(lines + "last", 110, TextAnchor::LowerCenter).wrap = false;
    Offscreen other(200, 200);
    frame = other.Draw(tall.scene);
    EXPECT_TRUE(InkIn(frame, 0, 100));
    EXPECT_FALSE(InkIn(frame, 100, 200)) << "clipped to the viewport";
    EXPECT_EQ(other.renderer->GetTexts().RenderCount(), 1u);
}

}  // namespace
}  // namespace pawpath::platform
