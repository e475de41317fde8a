// The game playing all 150 levels by itself on the headless backend, at the
// scene's own auto-play speed: processor time, frame times, allocations per
// frame, peak memory, and what the scene holds after level 1 and after level
// 150. And one frame with two bursts and a tile wave in flight.
#include <benchmark/benchmark.h>

#include "support/CountingAllocator.h"

#include <cstddef>
#include <cstdio>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "effects/BoomControl.h"
#include "effects/OrangeMest.h"
#include "effects/TypeWater.h"
#include "platform/GameObject.h"
#include "platform/headless/HeadlessHarness.h"
#include "platform/headless/TempFolder.h"
#include "platform/render/DrawList.h"
#include "rules/AutoSelectRun.h"
#include "rules/TypeAction.h"
#include "scene/assets/GameAssetLoader.h"
#include "scene/GameScene.h"
#include "support/RunFigures.h"
#include "support/WholeGame.h"

using namespace pawpath;

namespace {

// The whole game as the program runs it headless (its store on disk,
// interstitials that close themselves), with the auto-play present and a
// run of levels 1 to 150. Frames are stepped bare: the figures time the
// game, not the whole-game checks.
void AllLevelsAutoPlayed(benchmark::State& state) {
    for (auto _ : state) {
        const double cpu0 = bench::RunFigures::CpuSeconds();
        platform::TempFolder folder("pawpath-autoplay-bench");
        GameTuning tuning;
        tuning.autoPlay.present = true;
        WholeGame g(folder.Path(), 1, true, tuning);
        AutoSelectRun& run = g.h->scene.CreateObject("run").AddComponent<AutoSelectRun>();
        run.firstLevel = 1;
        run.lastLevel = 150;
        run.autoSelect = g.game.autoSelect;
        run.gp = g.game.typeAction;
        run.flow = g.game.playFlow;
        g.game.StartLevel(1);

        bench::RunFigures figures(400000);
        std::size_t ended = 0;
        WholeGame::Counts afterFirst;
        WholeGame::Counts afterLast;
        long frames = 0;
        for (; frames < 400000 && !run.IsDone(); ++frames) {
            figures.BeforeStep();
            g.h->StepFrame();
            figures.AfterStep();
            if (run.GetResults().size() != ended) {
                ended = run.GetResults().size();
                if (ended == 1) afterFirst = g.GetCounts();
                if (ended == 150) afterLast = g.GetCounts();
            }
        }
        const double cpu = bench::RunFigures::CpuSeconds() - cpu0;
        int won = 0;
        for (const auto& r : run.GetResults()) won += r.outcome == AutoSelectRun::Outcome::Won;
        if (!run.IsDone() || won != 150) state.SkipWithError("not every level was won");
        std::printf("after level 1 / level 150: objects %zu / %zu, routines %zu / %zu, bursts %zu / %zu, ad objects %d / %d\n",
                    afterFirst.objects, afterLast.objects, afterFirst.routines, afterLast.routines, afterFirst.bursts,
                    afterLast.bursts, afterFirst.adObjects, afterLast.adObjects);
        if (afterFirst.objects != afterLast.objects || afterFirst.routines != afterLast.routines ||
            afterFirst.bursts != afterLast.bursts || afterFirst.adObjects != afterLast.adObjects) {
            state.SkipWithError("the scene holds more after level 150 than after level 1");
        }
        state.counters["cpu_s"] = cpu;
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["frame_p50_us"] = figures.FrameMicroseconds(0.50);
        state.counters["frame_p99_us"] = figures.FrameMicroseconds(0.99);
        state.counters["frame_max_us"] = figures.FrameMicroseconds(1.0);
        state.counters["allocs_per_play_frame"] = figures.AllocationsPerPlayFrame();
        state.counters["play_frames_no_alloc"] = figures.PlayFramesWithoutAllocation();
        state.counters["peak_rss_MB"] = bench::RunFigures::PeakRssMegabytes();
    }
}
BENCHMARK(AllLevelsAutoPlayed)->Iterations(1)->Unit(benchmark::kMillisecond);

// A level just dealt at normal speed with its wave coming in, and two bursts
// slowed down so their pieces fly for as long as the measuring lasts. The
// wave starts over, untimed, while its tiles are still coming in.
struct WaveAndBursts {
    WaveAndBursts() {
        h.screen.SetSize(1280, 720);
        h.scene.random.Seed(9);
        GameTuning tuning;
        tuning.levelTimeLimit = 1e6f;  // the measuring outlasts any level's clock
        game = GameScene::Build(h.scene, GameAssetLoader::MakePlaceholders(&h.audio), tuning);
        game.StartLevel(5);
        BoomControl& pool = *BoomControl::Main();
        for (platform::GameObject* boom : pool.listBoom) boom->GetComponent<OrangeMest>()->duration = 1e6f;
        pool.ShowBoom(*game.cubeCreater->listTileScript(3, 3)->render, *game.cubeCreater->listTileScript(9, 6)->render);
    }
    void Restart() {
        game.typeWater->Play(pattern);
        frames = 0;
    }
    platform::HeadlessHarness h;
    GameScene game;
    platform::DrawList list;
    int pattern = 0;
    int frames = 0;
};

void FrameWithTwoBurstsAndAWave(benchmark::State& state) {
    WaveAndBursts s;
    s.pattern = static_cast<int>(state.range(0));
    const bool drawn = state.range(1) != 0;
    s.Restart();
    s.h.StepFrames(2);
    if (drawn) s.list.Build(s.h.scene);
    std::size_t allocations = 0;
    for (auto _ : state) {
        // Every pattern has tiles still coming in 40 frames after its start.
        if (++s.frames > 40) {
            state.PauseTiming();
            s.Restart();
            state.ResumeTiming();
        }
        const std::size_t before = pawpath::bench::allocationCount;
        s.h.StepFrame();
        if (drawn) s.list.Build(s.h.scene);
        allocations += pawpath::bench::allocationCount - before;
        benchmark::DoNotOptimize(s.list.Sprites().data());
    }
    if (!s.game.typeWater->IsRunning()) state.SkipWithError("the wave was not in flight");
    if (BoomControl::Main()->listBoom.size() + 2 != BoomControl::Main()->CreatedCount()) {
        state.SkipWithError("the bursts are not in flight");
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(FrameWithTwoBurstsAndAWave)
    ->ArgNames({"pattern", "drawn"})
    ->ArgsProduct({{0, 3, 4, 6}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
