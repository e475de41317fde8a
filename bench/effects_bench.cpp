// What the tweens cost: a frame with a whole board of tiles in the middle of
// their wave (a move and a scale each), and the start of such a wave. The
// steady frame must allocate nothing.
#include <benchmark/benchmark.h>

#include <vector>

#include "effects/EffectControl.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "support/CountingAllocator.h"

using namespace pawpath;
using namespace pawpath::platform;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kTiles = 144;

struct Host : Component {};

struct Board {
    Board() {
        host = &scene.CreateObject("host").AddComponent<Host>();
        for (int i = 0; i < kTiles; ++i) tiles.push_back(&scene.CreateObject("tile"));
        scene.Step(kFrame);
    }
    void StartWave(float seconds) {
        for (GameObject* tile : tiles) {
            host->StartCoroutine(EffectControl::MoveLocal(*tile, {1, 2, 0}, seconds));
            host->StartCoroutine(EffectControl::Scale(tile->transform, {1.2f, 1.2f, 1.0f}, seconds));
        }
    }
    Scene scene;
    Host* host = nullptr;
    std::vector<GameObject*> tiles;
};

// One frame in which 288 tweens step; they last far longer than the run.
void BM_FrameOfTileWave(benchmark::State& state) {
    Board board;
    board.StartWave(1e6f);
    board.scene.Step(kFrame);
    const std::size_t before = bench::allocationCount;
    for (auto _ : state) board.scene.Step(kFrame);
    const std::size_t allocations = bench::allocationCount - before;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (board.scene.GetRoutines().RunningCount() != 2u * kTiles) state.SkipWithError("tweens ended early");
    if (allocations != 0) state.SkipWithError("a tween step allocated");
}
BENCHMARK(BM_FrameOfTileWave)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Starting the 288 tweens of a wave, each running its first step; the old
// wave is taken over, so claims never pile up.
void BM_StartTileWave(benchmark::State& state) {
    Board board;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::allocationCount;
        board.StartWave(0.5f);
        allocations += bench::allocationCount - before;
        state.PauseTiming();
        board.scene.Step(kFrame);  // the taken-over tweens leave the scheduler
        state.ResumeTiming();
    }
    state.counters["allocs/tween"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * 2 * kTiles);
}
BENCHMARK(BM_StartTileWave)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
