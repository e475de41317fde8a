// A window frame drawn over the still layer (the unchanged first commands'
// pixels kept from the frame before) must be the very picture a whole redraw
// gives: frame by frame through a played level with its wave, slides and
// bursts, then the pause panel over it and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/HeadlessHarness.h"
#include "platform/sdl/DrawListSnapshot.h"
#include "rules/AutoSelect.h"
#include "scene/assets/GameAssetLoader.h"
#include "scene/GameScene.h"
#include "SdlTestSupport.h"

namespace pawpath {
namespace {

using platform::testing::kTestFont;

struct Surface {
    Surface(int w, int h) : display(platform::SdlDisplay::OpenOffscreen(w, h, log)), renderer(kTestFont) {}
    platform::PixelImage Read() const { return display->ReadPixels().value_or(platform::PixelImage()); }
    platform::HeadlessApplicationService log;
    std::unique_ptr<platform::SdlDisplay> display;
    platform::SdlFrameRenderer renderer;
};

int DifferingPixels(const platform::PixelImage& a, const platform::PixelImage& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
    int differ = 0;
    for (std::size_t i = 0; i + 3 < a.ByteSize(); i += 4) {
        differ += !std::equal(a.Data() + i, a.Data() + i + 3, b.Data() + i);
    }
    return differ;
}

TEST(StillLayer, FrameByFrameThePictureIsTheWholeRedraws) {
    SDL_SetMainReady();
    ASSERT_EQ(SDL_Init(0), 0);
    {
        platform::HeadlessHarness h;
        h.screen.SetSize(480, 270);
        h.scene.random.Seed(11);
        std::vector<std::string> problems;
        const GameAssets assets = GameAssetLoader::Load(h.images, h.audio, PAWPATH_TEST_ASSET_DIR, problems);
        ASSERT_TRUE(problems.empty()) << problems.front();
        GameTuning tuning;
        tuning.autoPlay.present = true;
        GameScene game = GameScene::Build(h.scene, assets, tuning);
        game.StartLevel(1);

        Surface incremental(480, 270);
        Surface whole(480, 270);
        ASSERT_TRUE(incremental.display && whole.display);
        platform::DrawList list;
        platform::DrawListSnapshot shown;
        int drawn = 0;
        int overLayer = 0;
        auto frame = [&](int index) {
            h.StepFrame();
            list.Build(h.scene, {480, 270});
            if (!shown.SameAs(list)) {
                const std::size_t unchanged = shown.SamePrefix(list);
                overLayer += unchanged > 0 ? 1 : 0;
                incremental.renderer.DrawOverStill(incremental.display->GetRenderer(),
                                                   incremental.display->GetRendererGeneration(), list, unchanged);
                shown.Take(list);
                ++drawn;
            }
            whole.renderer.Draw(whole.display->GetRenderer(), whole.display->GetRendererGeneration(), list);
            ASSERT_EQ(DifferingPixels(incremental.Read(), whole.Read()), 0) << "frame " << index;
        };
        for (int i = 0; i < 900 && !::testing::Test::HasFatalFailure(); ++i) frame(i);
        h.PressBack();  // the pause panel over the board
        for (int i = 900; i < 960 && !::testing::Test::HasFatalFailure(); ++i) frame(i);
        h.PressBack();
        for (int i = 960; i < 1020 && !::testing::Test::HasFatalFailure(); ++i) frame(i);
        EXPECT_GT(game.autoSelect->GetPairsPressed(), 3);  // pairs went, with their bursts and slides
        EXPECT_GT(overLayer, drawn / 2);  // most frames were drawn over the layer
    }
    SDL_Quit();
}

}  // namespace
}  // namespace pawpath
