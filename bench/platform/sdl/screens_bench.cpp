// The screens' figures on the real scene with the generated art: a frame of
// the level select screen at rest (headless: the scene's step and its draw
// list), a software-drawn 1280 x 720 frame of the HUD over a full board, and
// the way from the win panel to the level select screen's first drawn frame.
// With --screens DIR it writes a picture of every screen and panel in both
// languages instead, to look at.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "../../support/CountingAllocator.h"
#include "flow/screens/InGameScript.h"
#include "flow/screens/StatisticsPanel.h"
#include "flow/MainState.h"
#include "flow/screens/PauseScript.h"
#include "flow/screens/RelaxedMode.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/screens/WinScript.h"
#include "flow/screens/LostScript.h"
#include "flow/MainCanvas.h"
#include "platform/headless/HeadlessHarness.h"
#include "platform/render/DrawList.h"
#include "platform/render/PngCodec.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlFrameRenderer.h"
#include "platform/sdl/SdlTextCache.h"
#include "rules/TypeAction.h"
#include "scene/assets/GameAssetLoader.h"
#include "keyboard/BoardCursor.h"
#include "scene/GameScene.h"
#include "keyboard/KeyboardFocus.h"

namespace {

using namespace pawpath;
using namespace pawpath::platform;

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The game as the program builds it, on the headless services.
struct Game {
    // A tall size is a window the player drew tall after the game started
    // wide: the game turns with it.
    // `measure`: the face texts are measured in, so the ones that shrink to
    // fit their box do so as in the program; none leaves them at their size.
    explicit Game(const std::string& language = "en", int width = 1280, int height = 720,
                  TextMeasure* measure = nullptr) {
        const bool tall = height > width;
        h.screen.SetSize(tall ? height : width, tall ? width : height);
        h.scene.services.textMeasure = measure;
        h.scene.random.Seed(7);
        std::vector<std::string> problems;
        GameTuning tuning;
        tuning.language = language;
        const GameAssets assets = GameAssetLoader::Load(h.images, h.audio, PAWPATH_BENCH_ASSET_DIR, problems);
        for (const std::string& p : problems) std::cerr << "assets: " << p << "\n";
        game = GameScene::Build(h.scene, assets, tuning);
        h.StepFrame();
        if (tall) {
            h.screen.SetSize(width, height);
            h.screen.SetOrientation(ScreenOrientation::Portrait);
            h.StepFrame();
        }
    }
    HeadlessHarness h;
    GameScene game;
};

struct Offscreen {
    HeadlessApplicationService log;
    std::unique_ptr<SdlDisplay> display;
    SdlFrameRenderer renderer{kFont};
    DrawList list;

    explicit Offscreen(int width = 1280, int height = 720) {
        SDL_SetMainReady();
        SDL_Init(0);
        display = SdlDisplay::OpenOffscreen(width, height, log);
    }
    void Draw(Scene& scene) {
        list.Build(scene);
        renderer.Draw(display->GetRenderer(), display->GetRendererGeneration(), list);
    }
};

// One headless frame of the level select screen at rest: the scene's step
// and its draw list. Nothing changes, so nothing should be allocated.
void BM_SelectScreenFrameHeadless(benchmark::State& state) {
    Game g;
    DrawList list;
    for (int warm = 0; warm < 30; ++warm) {
        g.h.StepFrame();
        list.Build(g.h.scene);
    }
    const std::size_t before = pawpath::bench::allocationCount;
    for (auto _ : state) {
        g.h.StepFrame();
        list.Build(g.h.scene);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(pawpath::bench::allocationCount - before) / static_cast<double>(state.iterations());
    state.counters["sprites"] = static_cast<double>(list.Sprites().size());
}
BENCHMARK(BM_SelectScreenFrameHeadless)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// A headless frame of the HUD over a full board while the player drags the
// window's edge: with range(0) 1, every frame has a size one pixel off the
// last, so each one lays the interface out and fits the camera again; with 0
// the window stands still. The difference is what a drag costs a frame.
void BM_HudFrameWhileWindowDragged(benchmark::State& state) {
    Game g("vi");
    g.game.StartLevel(150);
    g.h.StepSeconds(2.0);
    DrawList list;
    const bool dragged = state.range(0) != 0;
    const bool tall = state.range(1) != 0;
    int step = 0;
    for (auto _ : state) {
        if (dragged || step == 0) {
            const int grow = step % 40;  // back and forth over 40 pixels
            const int edge = grow < 20 ? grow : 40 - grow;
            if (tall) {
                g.h.screen.SetSize(720 + edge, 1280);
                g.h.screen.SetOrientation(ScreenOrientation::Portrait);
            } else {
                g.h.screen.SetSize(1280 + edge, 720);
            }
        }
        ++step;
        g.h.StepFrame();
        list.Build(g.h.scene);
        benchmark::DoNotOptimize(list.Commands().data());
    }
}
BENCHMARK(BM_HudFrameWhileWindowDragged)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"dragged", "tall"})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);

// A software-drawn frame of the HUD over a full board, list included.
void BM_HudOverFullBoardSoftwareFrame(benchmark::State& state) {
    Offscreen out;
    Game g;
    g.game.StartLevel(1);
    g.h.StepSeconds(2.0);  // past the tiles' wave
    out.Draw(g.h.scene);   // the first frame uploads every picture
    const std::uint64_t decodesBefore = PngCodec::DecodeCount();
    const std::uint64_t uploadsBefore = out.renderer.GetTextures().UploadCount();
    for (auto _ : state) {
        g.h.StepFrame();
        out.Draw(g.h.scene);
    }
    state.counters["sprites"] = static_cast<double>(out.list.Sprites().size());
    // Pictures decoded or uploaded again once drawn: none is the goal.
    state.counters["png_decodes"] = static_cast<double>(PngCodec::DecodeCount() - decodesBefore);
    state.counters["uploads"] = static_cast<double>(out.renderer.GetTextures().UploadCount() - uploadsBefore);
}
BENCHMARK(BM_HudOverFullBoardSoftwareFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The same without the backdrop behind the board, to tell the HUD's and
// the board's cost from the backdrop's.
void BM_HudOverFullBoardSoftwareFrameNoBackdrop(benchmark::State& state) {
    Offscreen out;
    Game g;
    g.game.StartLevel(1);
    g.h.StepSeconds(2.0);
    if (GameObject* backdrop = g.h.scene.Find("Backdrop")) backdrop->SetActive(false);
    for (auto _ : state) {
        g.h.StepFrame();
        out.Draw(g.h.scene);
    }
}
BENCHMARK(BM_HudOverFullBoardSoftwareFrameNoBackdrop)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// From the win panel's home button to the level select screen drawn.
void BM_WinPanelToLevelSelectFirstFrame(benchmark::State& state) {
    Offscreen out;
    Game g;
    for (auto _ : state) {
        state.PauseTiming();
        g.game.StartLevel(1);
        g.h.StepFrame();
        g.game.winScript->GameWin();
        g.h.StepFrame();
        out.Draw(g.h.scene);
        state.ResumeTiming();
        g.game.winScript->HomeButton();
        g.h.StepFrame();
        out.Draw(g.h.scene);
    }
}
BENCHMARK(BM_WinPanelToLevelSelectFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(40);

bool Save(Offscreen& out, Scene& scene, const std::string& path) {
    out.Draw(scene);
    const std::optional<PixelImage> pixels = out.display->ReadPixels();
    if (!pixels || !PngCodec::WriteFile(*pixels, path)) {
        std::cerr << "could not write " << path << "\n";
        return false;
    }
    std::cout << path << "\n";
    return true;
}

int WriteScreens(const std::string& folder, int width, int height) {
    bool ok = true;
    SdlTextCache measure(kFont);
    for (const std::string language : {"en", "vi"}) {
        const std::string stem = folder + "/" + language + "_";
        {
            Offscreen out(width, height);
            Game g(language, width, height, &measure);
            g.h.StepFrames(3);
            ok &= Save(out, g.h.scene, stem + "select.png");
            g.game.keyboardFocus->Next();
            g.h.StepFrame();
            ok &= Save(out, g.h.scene, stem + "select_focus.png");
            g.game.statisticsPanel->Open();
            g.h.StepFrame();
            ok &= Save(out, g.h.scene, stem + "statistics.png");
            g.game.statisticsPanel->AskReset();
            g.h.StepFrame();
            ok &= Save(out, g.h.scene, stem + "statistics_reset.png");
            g.game.statisticsPanel->CancelReset();
            g.game.statisticsPanel->Close();
            g.game.StartLevel(12);
            g.h.StepSeconds(2.0);  // the tiles' wave brings the board in
            ok &= Save(out, g.h.scene, stem + "hud.png");
            g.game.keyboardFocus->Next();
            g.game.boardCursor->Move({1, 0});
            g.game.boardCursor->Move({1, 0});
            g.h.StepFrame();
            ok &= Save(out, g.h.scene, stem + "hud_focus.png");
            g.game.inGameScript->New();
            g.h.StepFrames(2);
            ok &= Save(out, g.h.scene, stem + "ask_new.png");
            g.game.inGameScript->Cancel();
            g.game.inGameScript->ExitClick();
            g.h.StepFrames(2);
            ok &= Save(out, g.h.scene, stem + "ask_quit.png");
            g.game.inGameScript->AskExitCancel();
            g.game.inGameScript->Pause();
            g.h.StepFrames(2);
            ok &= Save(out, g.h.scene, stem + "pause.png");
            g.game.pauseScript->UnPause();
            g.game.winScript->GameWin();
            // Before the interstitial, 0.3 s after the panel, covers it.
            g.h.StepSeconds(0.25);
            ok &= Save(out, g.h.scene, stem + "win.png");
            // The interstitial over the panel, and the panel once it is closed.
            g.h.StepSeconds(0.7);
            ok &= Save(out, g.h.scene, stem + "win_ad.png");
            g.h.PressBack();
            g.h.StepSeconds(0.5);
            ok &= Save(out, g.h.scene, stem + "win_after_ad.png");
            g.game.StartLevel(12);
            g.game.lostScript->GameOver();
            g.h.StepFrames(1);
            ok &= Save(out, g.h.scene, stem + "lose.png");
        }
        {
            // The timer's last seconds, and relaxed play: its switch on and
            // the hint badge with no limit.
            Offscreen out(width, height);
            Game g(language, width, height, &measure);
            g.game.selectLevelScript->timeLimitOverride = 14.0f;
            g.game.StartLevel(12);
            g.h.StepSeconds(7.0);
            ok &= Save(out, g.h.scene, stem + "hud_last_seconds.png");
            g.game.mainCanvas->Reset(false, false);
            g.game.relaxedMode->Toggle();
            g.h.StepFrames(3);
            ok &= Save(out, g.h.scene, stem + "select_relaxed.png");
            g.game.StartLevel(12);
            g.h.StepSeconds(2.0);
            ok &= Save(out, g.h.scene, stem + "hud_relaxed.png");
        }
        {
            Game g(language, width, height, &measure);
            g.game.StartLevel(12);
            g.h.StepSeconds(2.0);
            g.game.inGameScript->RotationGame();
            g.h.StepSeconds(1.5);
            Offscreen out(static_cast<int>(g.h.screen.GetWidth()), static_cast<int>(g.h.screen.GetHeight()));
            ok &= Save(out, g.h.scene, stem + "hud_portrait.png");
            g.game.inGameScript->Pause();
            g.h.StepFrames(2);
            ok &= Save(out, g.h.scene, stem + "pause_portrait.png");
            g.game.pauseScript->UnPause();
            g.game.mainCanvas->Reset(false, false);
            g.h.StepFrames(3);
            ok &= Save(out, g.h.scene, stem + "select_portrait.png");
            g.game.StartLevel(12);
            g.h.StepSeconds(1.0);
            g.game.lostScript->GameOver();
            g.h.StepSeconds(0.7);
            ok &= Save(out, g.h.scene, stem + "lose_ad_portrait.png");
            g.h.PressBack();
            g.h.StepSeconds(0.5);
            ok &= Save(out, g.h.scene, stem + "lose_portrait.png");
        }
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // --screens DIR [--size WxH]: the pictures at that window size (1280x720 without it).
    int width = 1280, height = 720;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2) return 2;
    }
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--screens") == 0) return WriteScreens(argv[i + 1], width, height);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
