// All 150 levels in one start of the game, each played to its win by the
// hints' pairs through the win panel and its interstitial, the board
// invariant after every frame; reports the run's cost and confirms that
// what the scene holds after level 150 is what it held after level 1.
#include <benchmark/benchmark.h>

#include "support/CountingAllocator.h"

#include <chrono>
#include <cstdio>

#include "platform/headless/TempFolder.h"
#include "support/LevelSoak.h"
#include "support/RunFigures.h"

using namespace pawpath;

namespace {

// Builds a fresh game on a temporary folder, attaches the frame observer, plays levels 1 to 150,
// then compares the first and last level's records before any counter is set. A failed run or a
// grown scene ends in SkipWithError.
void SoakAllLevels(benchmark::State& state) {
    for (auto _ : state) {
        platform::TempFolder folder("pawpath-soak-bench");
        LevelSoak soak(folder.Path(), 1);
        // Room for 600000 frames is reserved up front; later frames are left out of the figures
        // rather than growing the vectors.
        bench::RunFigures figures(600000);
        soak.game.observer = &figures;
        // Both clocks start after the game is built, so wall_s and cpu_s leave out its
        // construction, which the benchmark's own time includes.
        const double cpuBefore = bench::RunFigures::CpuSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        const bool ok = soak.Play(1, 150);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        const double cpu = bench::RunFigures::CpuSeconds() - cpuBefore;
        // Checked before front() and back(), which need at least one record.
        if (!ok) {
            state.SkipWithError(soak.game.GetFault().c_str());
            return;
        }
        const LevelSoak::LevelRecord& first = soak.records.front();
        const LevelSoak::LevelRecord& last = soak.records.back();
        // Counts must match exactly, so one object fewer fails too; preference writes may fall, so
        // 3 then 2 passes and 3 then 4 fails.
        const bool same = first.counts.objects == last.counts.objects && first.counts.routines == last.counts.routines &&
                          first.counts.bursts == last.counts.bursts && first.counts.adObjects == last.counts.adObjects &&
                          last.preferenceWrites <= first.preferenceWrites;
        // Printed before the check, so a failing run still shows which count moved.
        std::printf("level 1 / level 150: objects %zu / %zu, routines %zu / %zu, bursts %zu / %zu, ad objects %d / %d, "
                    "preference writes %d / %d\n",
                    first.counts.objects, last.counts.objects, first.counts.routines, last.counts.routines,
                    first.counts.bursts, last.counts.bursts, first.counts.adObjects, last.counts.adObjects,
                    first.preferenceWrites, last.preferenceWrites);
        if (!same) {
            state.SkipWithError("the scene holds more after level 150 than after level 1");
            return;
        }
        state.counters["levels"] = static_cast<double>(soak.records.size());
        state.counters["frames"] = static_cast<double>(soak.game.framesStepped);
        state.counters["checks"] = static_cast<double>(soak.game.checksMade);
        state.counters["wall_s"] = wall;
        state.counters["cpu_s"] = cpu;
        state.counters["peak_rss_MB"] = bench::RunFigures::PeakRssMegabytes();
        // Quantiles pick an index rounded down: of 1000 frames, 0.5 takes sorted index 499, 0.99
        // takes 989 and 1.0 the slowest.
        state.counters["frame_p50_us"] = figures.FrameMicroseconds(0.5);
        state.counters["frame_p99_us"] = figures.FrameMicroseconds(0.99);
        state.counters["frame_max_us"] = figures.FrameMicroseconds(1.0);
        state.counters["allocs_per_play_frame"] = figures.AllocationsPerPlayFrame();
        // A share from 0 to 1 of the steady play frames, not a count.
        state.counters["play_frames_no_alloc"] = figures.PlayFramesWithoutAllocation();
    }
}
// One iteration is already a whole run.
BENCHMARK(SoakAllLevels)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
