// The engine's frame costs that the game leans on: many waiting routines
// (tile slides, tweens, timers) and many objects with a per-frame hook.
#include <benchmark/benchmark.h>

#include "platform/GameObject.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/Scene.h"

using namespace pawpath::platform;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Host : Component {};

struct EmptyUpdate : Component {
    void Update() override {}
};

Routine WaitEveryFrame(long& resumes) {
    for (;;) {
        co_await NextFrame{};
        ++resumes;
    }
}

// One frame in which every one of the routines wakes from a one-frame wait.
void BM_FrameResumingWaitingRoutines(benchmark::State& state) {
    Scene scene;
    Host& host = scene.CreateObject("host").AddComponent<Host>();
    long resumes = 0;
    for (int i = 0; i < state.range(0); ++i) host.StartCoroutine(WaitEveryFrame(resumes));
    scene.Step(kFrame);
    for (auto _ : state) {
        scene.Step(kFrame);
    }
    benchmark::DoNotOptimize(resumes);
    if (resumes != static_cast<long>(state.range(0)) * static_cast<long>(state.iterations() + 1)) {
        state.SkipWithError("not every routine was resumed every frame");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameResumingWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// One frame of a scene whose objects all have an Update that does nothing:
// the fixed cost of the frame loop itself.
void BM_FrameOfObjectsWithEmptyUpdate(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < state.range(0); ++i) scene.CreateObject("object").AddComponent<EmptyUpdate>();
    scene.Step(kFrame);
    for (auto _ : state) {
        scene.Step(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfObjectsWithEmptyUpdate)->Arg(300)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
