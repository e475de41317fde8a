// The orientation switch on the headless backend: from the call to the
// drawn list of the first frame in the new orientation. And the cost of a
// frame at rest with the banner up against one without.
#include <benchmark/benchmark.h>

#include "support/CountingAllocator.h"
#include "support/BoardIn.h"

#include <cstddef>

#include "flow/screens/InGameScript.h"
#include "flow/MainObjControl.h"
#include "platform/headless/HeadlessHarness.h"
#include "platform/render/DrawList.h"
#include "platform/localads/LocalAdService.h"
#include "scene/assets/GameAssetLoader.h"
#include "scene/GameScene.h"
#include "services/AdsController.h"

using namespace pawpath;

namespace {

struct TurnScene {
    TurnScene() {
        h.screen.SetSize(1280, 720);
        h.scene.random.Seed(9);
        game = GameScene::Build(h.scene, GameAssetLoader::MakePlaceholders(&h.audio));
        game.StartLevel(5);
        bench::StepUntilBoardIsIn(h);
        h.StepSeconds(1.0);  // past the first ads' loads
    }
    platform::HeadlessHarness h;
    GameScene game;
    platform::DrawList list;
};

void OrientationButtonToFirstFrameDrawn(benchmark::State& state) {
    TurnScene t;
    for (auto _ : state) {
        // The orientation button's own action, as a press runs it.
        t.game.inGameScript->RotationGame();
        t.h.StepFrame();
        t.list.Build(t.h.scene);
        benchmark::DoNotOptimize(t.list.Sprites().data());
    }
}
BENCHMARK(OrientationButtonToFirstFrameDrawn)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FrameAtRest(benchmark::State& state, bool bannerUp) {
    TurnScene t;
    if (bannerUp) AdsController::Instance()->ShowBanner();
    else AdsController::Instance()->HideBanner();
    t.h.StepFrames(2);
    t.list.Build(t.h.scene);  // the list's buffers grow here, not in the timed frames
    auto* network = dynamic_cast<platform::LocalAdService*>(t.h.scene.services.ads);
    if (!network || network->IsBannerOnScreen() != bannerUp) state.SkipWithError("banner not as asked");
    const std::size_t allocationsBefore = pawpath::bench::allocationCount;
    for (auto _ : state) {
        t.h.StepFrame();
        t.list.Build(t.h.scene);
    }
    const auto allocations = static_cast<double>(pawpath::bench::allocationCount - allocationsBefore);
    state.counters["allocs_per_frame"] = allocations / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(FrameAtRest, banner_up, true)
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FrameAtRest, banner_hidden, false)
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
