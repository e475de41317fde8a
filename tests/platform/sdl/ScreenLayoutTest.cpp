// Every screen and panel of the real scene, at window shapes from a small
// phone to a 4K screen, both ways up, with and without a notch's inset, in
// English and Vietnamese: no two controls overlap, each control is a
// finger's width and lies in the safe area clear of the banner, each text's
// glyphs fit its box in the face it is drawn in, every row and column of the
// level table shows whole, and no tile stands under the HUD or the banner.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "flow/screens/InGameScript.h"
#include "platform/headless/HeadlessHarness.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ScreenLayoutCheck.h"
#include "SdlTestSupport.h"
#include "scene/assets/GameAssetLoader.h"
#include "scene/GameScene.h"

namespace pawpath {
namespace {

using platform::PixelRect;
using screencheck::Describe;
using screencheck::ScreenLayoutCheck;
using screencheck::Shape;

// Landscape sizes; a portrait case starts at the size and turns.
const Shape kShapes[] = {
    {480, 320, 160, {}, false},           {480, 320, 160, {}, true},
    {1024, 768, 132, {}, false},          {1024, 768, 132, {}, true},
    {1280, 800, 96, {}, false},           {1280, 800, 213, {}, true},
    {1366, 768, 96, {}, false},           {1280, 720, 320, {}, true},
    {1920, 1080, 96, {}, false},          {1920, 1080, 401, {}, true},
    {2436, 1125, 458, {}, false},         {2436, 1125, 458, {132, 0, 2172, 1062}, false},
    {2436, 1125, 458, {132, 0, 2172, 1062}, true}, {2340, 1080, 400, {90, 0, 2160, 1080}, false},
    {2340, 1080, 400, {}, true},          {2520, 1080, 400, {}, false},
    {2520, 1080, 400, {110, 0, 2300, 1040}, true}, {2960, 1440, 570, {}, false},
    {3840, 2160, 160, {}, false},         {3840, 2160, 160, {}, true},
    {2048, 1536, 264, {0, 40, 2048, 1476}, false}, {1600, 1200, 96, {}, true},
};

TEST(ScreenLayout, EveryScreenFitsEveryShapeInBothLanguages) {
    platform::SdlTextCache font(platform::testing::kTestFont);
    ASSERT_TRUE(font.IsUsable());
    int controls = 0, texts = 0, overlaps = 0, overflows = 0, cases = 0;
    for (const Shape& shape : kShapes) {
        for (const std::string language : {"en", "vi"}) {
            SCOPED_TRACE(Describe(shape, language));
            ScreenLayoutCheck check(shape, language, font);
            check.RunAll();
            controls += check.controls;
            texts += check.texts;
            overlaps += check.overlaps;
            overflows += check.overflows;
            ++cases;
        }
    }
    EXPECT_GE(cases, 40);
    EXPECT_GT(controls, 0);
    EXPECT_GT(texts, 0);
    std::printf("screen layout: %d cases, %d controls and %d texts checked, %d overlapping, %d overflowing\n", cases,
                controls, texts, overlaps, overflows);
}

// Up to 150 the level line keeps its size on one line; a longer number, as
// a level past 150 writes it, makes the line smaller until it fits again.
TEST(ScreenLayout, TheLevelLineFitsItsPlateInBoldAndShrinksOnlyPast150) {
    platform::SdlTextCache font(platform::testing::kTestFont);
    ASSERT_TRUE(font.IsUsable());
    for (const Shape& shape : {kShapes[0], kShapes[6], kShapes[12]}) {
        SCOPED_TRACE(Describe(shape, "vi"));
        platform::HeadlessHarness h;
        h.screen.SetSize(shape.width, shape.height);
        h.screen.SetDpi(shape.dpi);
        h.scene.services.textMeasure = &font;
        std::vector<std::string> problems;
        GameTuning tuning;
        tuning.language = "vi";
        GameScene game =
            GameScene::Build(h.scene, GameAssetLoader::Load(h.images, h.audio, PAWPATH_TEST_ASSET_DIR, problems), tuning);
        h.StepFrame();
        game.StartLevel(150);
        h.StepFrames(2);
        const platform::Text& line = *game.inGameScript->levelText;
        const auto fits = [&] {
            const auto* rect = line.GetGameObject().GetComponent<platform::RectTransform>();
            const platform::Affine2 m = rect->GetFrame().toScreen;
            const int pixels = static_cast<int>(std::lround(line.fontSize * std::sqrt(m.c * m.c + m.d * m.d)));
            const platform::Vector2 ink = font.Measure(line.text, pixels, line.bold);
            const PixelRect box = rect->GetScreenRect();
            return ink.x > 0.0f && ink.x <= box.width + 1.0f && ink.y <= box.height + 1.0f;
        };
        ASSERT_EQ(line.text, "Cấp độ 150/150");
        EXPECT_TRUE(line.bold);
        EXPECT_EQ(line.fontSize, 30) << "the longest line up to 150 fits without shrinking";
        EXPECT_TRUE(fits());
        game.inGameScript->ResetCurrentLevel(123456);
        h.StepFrame();
        EXPECT_EQ(line.text, "Cấp độ 123456/150");
        EXPECT_LT(line.fontSize, 30);
        EXPECT_TRUE(fits());
        // And back to full size for a short line.
        game.inGameScript->ResetCurrentLevel(7);
        h.StepFrame();
        EXPECT_EQ(line.fontSize, 30);
    }
}

}  // namespace
}  // namespace pawpath
