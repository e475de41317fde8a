// A window frame drawn only where it changed, over the pixels the target kept
// from the frame before, must be the very picture a whole redraw gives: frame
// by frame through a played level with its wave, slides and bursts, then the
// pause panel over it and back. An offscreen surface stands in for the
// window's surface: both keep their pixels between frames.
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

struct PlayedLevel {
    int drawn = 0;          // frames drawn at all
    int partial = 0;        // frames drawn only where they changed
    int differing = 0;      // frames whose picture was not the whole redraw's
    int firstDiffering = -1;
    int pairs = 0;
};

// Plays level 1 for 1,020 frames (the pause panel over the board from frame
// 900 to 960) and compares each frame with a whole redraw; stops at the
// first frame that differs unless `throughout`.
PlayedLevel Play(bool forgetOldPlaces, bool throughout) {
    PlayedLevel out;
    platform::HeadlessHarness h;
    h.screen.SetSize(480, 270);
    h.scene.random.Seed(11);
    std::vector<std::string> problems;
    const GameAssets assets = GameAssetLoader::Load(h.images, h.audio, PAWPATH_TEST_ASSET_DIR, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    GameTuning tuning;
    tuning.autoPlay.present = true;
    GameScene game = GameScene::Build(h.scene, assets, tuning);
    game.StartLevel(1);

    Surface incremental(480, 270);
    Surface whole(480, 270);
    EXPECT_TRUE(incremental.display && whole.display);
    if (!incremental.display || !whole.display) return out;
    incremental.renderer.forgetOldPlaces = forgetOldPlaces;
    platform::DrawList list;
    platform::DrawListSnapshot shown;
    for (int i = 0; i < 1020; ++i) {
        if (i == 900 || i == 960) h.PressBack();  // the pause panel over the board, and away
        h.StepFrame();
        list.Build(h.scene, {480, 270});
        if (!shown.SameAs(list)) {
            out.partial += incremental.renderer.DrawChanges(incremental.display->GetRenderer(),
                                                            incremental.display->GetRendererGeneration(), list,
                                                            shown, true)
                               ? 1
                               : 0;
            shown.Take(list);
            ++out.drawn;
        }
        whole.renderer.Draw(whole.display->GetRenderer(), whole.display->GetRendererGeneration(), list);
        if (DifferingPixels(incremental.Read(), whole.Read()) != 0) {
            ++out.differing;
            if (out.firstDiffering < 0) out.firstDiffering = i;
            if (!throughout) break;
        }
    }
    out.pairs = game.autoSelect->GetPairsPressed();
    return out;
}

TEST(PartialRedraw, FrameByFrameThePictureIsTheWholeRedraws) {
    SDL_SetMainReady();
    ASSERT_EQ(SDL_Init(0), 0);
    const PlayedLevel played = Play(false, false);
    EXPECT_EQ(played.differing, 0) << "first at frame " << played.firstDiffering;
    EXPECT_GT(played.pairs, 3);                  // pairs went, with their bursts and slides
    EXPECT_GT(played.partial, played.drawn / 2);  // most frames were drawn only where they changed
    SDL_Quit();
}

// The comparison above has teeth: with the old places of changed commands
// left out of the region, a tile that moves leaves its old picture behind.
TEST(PartialRedraw, ARegionWithoutTheOldPlacesLeavesStalePixels) {
    SDL_SetMainReady();
    ASSERT_EQ(SDL_Init(0), 0);
    const PlayedLevel played = Play(true, false);
    EXPECT_GT(played.differing, 0);
    SDL_Quit();
}

}  // namespace
}  // namespace pawpath
