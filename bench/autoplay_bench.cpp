// The game playing all 150 levels by itself on the headless backend, at the
// scene's own auto-play speed: processor time, frame times, allocations per
// frame, peak memory, and what the scene holds after level 1 and after level
// 150. And one frame with two bursts and a tile wave in flight.
#include <benchmark/benchmark.h>

#include "support/CountingAllocator.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <vector>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "effects/BoomControl.h"
#include "effects/OrangeMest.h"
#include "effects/TweenClaim.h"
#include "effects/TypeWater.h"
#include "flow/MainCanvas.h"
#include "flow/MainState.h"
#include "platform/GameObject.h"
#include "platform/headless/HeadlessHarness.h"
#include "platform/render/DrawList.h"
#include "rules/AutoSelect.h"
#include "rules/AutoSelectRun.h"
#include "rules/TypeAction.h"
#include "scene/GameAssetLoader.h"
#include "scene/GameScene.h"

using namespace pawpath;

namespace {

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// What the scene holds, to compare after the first and the last level.
struct Holdings {
    std::size_t objects = 0;
    std::size_t routines = 0;
    std::size_t bursts = 0;  // burst objects made so far
    std::size_t claims = 0;  // tween claims held
};

Holdings Take(platform::HeadlessHarness& h) {
    Holdings k;
    k.objects = h.scene.GetObjects().size();
    k.routines = h.scene.GetRoutines().RunningCount();
    k.bursts = BoomControl::Main() ? BoomControl::Main()->CreatedCount() : 0;
    k.claims = TweenClaim::HeldCount();
    return k;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

void AllLevelsAutoPlayed(benchmark::State& state) {
    for (auto _ : state) {
        const double cpu0 = ProcessorSeconds();
        platform::HeadlessHarness h;
        h.screen.SetSize(1280, 720);
        h.scene.random.Seed(1);
        GameTuning tuning;
        tuning.autoPlay.present = true;
        GameScene game = GameScene::Build(h.scene, GameAssetLoader::MakePlaceholders(&h.audio), tuning);
        AutoSelectRun& run = h.scene.CreateObject("run").AddComponent<AutoSelectRun>();
        run.firstLevel = 1;
        run.lastLevel = 150;
        run.autoSelect = game.autoSelect;
        run.gp = game.typeAction;
        run.barScript = game.barScript;
        h.StepFrame();
        game.StartLevel(1);

        std::vector<double> frameMicros;
        frameMicros.reserve(200000);
        std::size_t steadyFrames = 0;
        std::size_t steadyAllocations = 0;
        std::size_t wonBefore = 0;
        Holdings afterFirst;
        Holdings afterLast;
        for (int frame = 0; frame < 400000 && !run.IsDone(); ++frame) {
            // Steady play: a level on the board, its wave over, and no level
            // start inside this frame.
            const bool steadyBefore = MainState::allowButton && MainCanvas::Main()->IsPlaying();
            const std::size_t allocationsBefore = pawpath::bench::allocationCount;
            const auto t0 = std::chrono::steady_clock::now();
            h.StepFrame();
            const auto t1 = std::chrono::steady_clock::now();
            frameMicros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            if (steadyBefore && MainState::allowButton && MainCanvas::Main()->IsPlaying()) {
                ++steadyFrames;
                steadyAllocations += pawpath::bench::allocationCount - allocationsBefore;
            }
            if (run.GetResults().size() != wonBefore) {
                wonBefore = run.GetResults().size();
                if (wonBefore == 1) afterFirst = Take(h);
                if (wonBefore == 150) afterLast = Take(h);
            }
        }
        const double cpu = ProcessorSeconds() - cpu0;
        int won = 0;
        for (const auto& r : run.GetResults()) won += r.outcome == AutoSelectRun::Outcome::Won;
        if (!run.IsDone() || won != 150) state.SkipWithError("not every level was won");
        if (afterFirst.objects != afterLast.objects || afterFirst.bursts != afterLast.bursts) {
            state.SkipWithError("the scene grew between level 1 and level 150");
        }
        state.counters["cpu_s"] = cpu;
        state.counters["frames"] = static_cast<double>(frameMicros.size());
        state.counters["frame_p50_us"] = Percentile(frameMicros, 0.50);
        state.counters["frame_p99_us"] = Percentile(frameMicros, 0.99);
        state.counters["frame_max_us"] = Percentile(frameMicros, 1.0);
        state.counters["steady_allocs_per_frame"] =
            steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0.0;
        state.counters["peak_rss_MB"] = PeakResidentMegabytes();
        state.counters["objects_L1"] = static_cast<double>(afterFirst.objects);
        state.counters["objects_L150"] = static_cast<double>(afterLast.objects);
        state.counters["routines_L1"] = static_cast<double>(afterFirst.routines);
        state.counters["routines_L150"] = static_cast<double>(afterLast.routines);
        state.counters["bursts_L1"] = static_cast<double>(afterFirst.bursts);
        state.counters["bursts_L150"] = static_cast<double>(afterLast.bursts);
        state.counters["claims_L1"] = static_cast<double>(afterFirst.claims);
        state.counters["claims_L150"] = static_cast<double>(afterLast.claims);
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
