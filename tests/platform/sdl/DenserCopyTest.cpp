// Pictures shown larger than their pixels are drawn from the sheet's denser
// copy: the 2x copy above 1.5 times, the 3x copy above 2.5 times, for
// interface images, world sprites and sprite runs alike.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "SdlTestSupport.h"

namespace pawpath::platform {
namespace {

using testing::Near;
using testing::Offscreen;

const Color kOne = Color::FromBytes(230, 30, 30);
const Color kTwo = Color::FromBytes(30, 200, 40);
const Color kThree = Color::FromBytes(30, 40, 220);

std::shared_ptr<Texture> Flat(int size, Color colour) {
    auto texture = std::make_shared<Texture>(PixelImage(size, size, colour));
    texture->filterMode = FilterMode::Point;
    return texture;
}

// A 10-pixel picture with a 20-pixel copy and a 30-pixel copy of it, each
// of its own colour so the drawn pixels say which was used.
std::shared_ptr<Texture> Sheet() {
    auto one = Flat(10, kOne);
    one->denser = Flat(20, kTwo);
    one->denserScale = 2.0f;
    one->denser->denser = Flat(30, kThree);
    one->denser->denserScale = 1.5f;
    return one;
}

struct Case {
    float drawnPixels;  // the 10-pixel picture's size on screen
    Color expected;
};
const Case kCases[] = {{10, kOne}, {14, kOne}, {16, kTwo}, {24, kTwo}, {26, kThree}, {60, kThree}};

TEST(DenserCopy, InterfaceImagesUseTheCopyTheirSizeCallsFor) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.drawnPixels);
        Offscreen screen(100, 100);
        Scene scene;
        scene.GetInput().SetScreenSize({100, 100});
        GameObject& canvas = scene.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        GameObject& picture = scene.CreateObject("picture", &canvas);
        picture.AddComponent<RectTransform>().sizeDelta = {c.drawnPixels, c.drawnPixels};
        picture.AddComponent<Image>().sprite = Sprite::Whole(Sheet());
        const PixelImage frame = screen.Draw(scene);
        EXPECT_TRUE(Near(frame, 50, 50, c.expected));
    }
}

TEST(DenserCopy, WorldSpritesBlittedOrBatchedUseTheCopyTheirSizeCallsFor) {
    for (const bool batched : {false, true}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(batched ? "batched " : "blitted ") + std::to_string(c.drawnPixels));
            Offscreen screen(100, 100);
            screen.renderer->batchOnSoftware = batched;
            Scene scene;
            scene.GetInput().SetScreenSize({100, 100});
            GameObject& cam = scene.CreateObject("camera");
            cam.transform.localPosition = {0, 0, -10};
            cam.AddComponent<Camera>().orthographicSize = 5.0f;  // 10 pixels a unit
            // Two sprites side by side make a run of one texture.
            const std::shared_ptr<Texture> sheet = Sheet();
            for (const float x : {-1.5f, 1.5f}) {
                GameObject& o = scene.CreateObject("sprite");
                o.transform.localPosition = {x, 0, 0};
                // 10 pixels at ppu 10 / (drawn / 10): drawn pixels on screen.
                o.AddComponent<SpriteRenderer>().sprite = Sprite::Whole(sheet, 100.0f / c.drawnPixels);
            }
            const PixelImage frame = screen.Draw(scene);
            EXPECT_TRUE(Near(frame, 35, 50, c.expected));
            EXPECT_TRUE(Near(frame, 65, 50, c.expected));
        }
    }
}

}  // namespace
}  // namespace pawpath::platform
