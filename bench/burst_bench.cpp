// The cost of a frame of the playable scene on the headless backend while a
// removed pair bursts: two bursts of nine pieces in flight, with and without
// building the frame's draw list; and the cost of showing a pair's bursts.
#include <benchmark/benchmark.h>

#include "support/CountingAllocator.h"
#include "support/BoardIn.h"

#include <cstddef>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "effects/BoomControl.h"
#include "effects/OrangeMest.h"
#include "platform/GameObject.h"
#include "platform/headless/HeadlessHarness.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/assets/GameAssetLoader.h"
#include "scene/GameScene.h"

using namespace pawpath;

namespace {

struct BurstScene {
    BurstScene() {
        h.screen.SetSize(1280, 720);
        h.scene.random.Seed(9);
        game = GameScene::Build(h.scene, GameAssetLoader::MakePlaceholders(&h.audio));
        game.StartLevel(5);
        bench::StepUntilBoardIsIn(h);
        h.StepFrames(2);
    }

    // Two bursts over two tiles' pictures, slowed down so that their pieces
    // are still flying after any number of frames.
    bool StartBursts() {
        BoomControl& pool = *BoomControl::Main();
        for (platform::GameObject* boom : pool.listBoom) boom->GetComponent<OrangeMest>()->duration = 1e6f;
        const Tile& a = *game.cubeCreater->listTileScript(3, 3);
        const Tile& b = *game.cubeCreater->listTileScript(9, 6);
        const std::size_t resting = pool.listBoom.size();
        pool.ShowBoom(*a.render, *b.render);
        h.StepFrames(2);
        return pool.listBoom.size() + 2 == resting;
    }

    platform::HeadlessHarness h;
    GameScene game;
    platform::DrawList list;
};

void Report(benchmark::State& state, std::size_t allocationsBefore) {
    state.counters["allocs_per_frame"] =
        static_cast<double>(pawpath::bench::allocationCount - allocationsBefore) / static_cast<double>(state.iterations());
}

void FrameWithTwoBursts(benchmark::State& state) {
    BurstScene s;
    if (!s.StartBursts()) state.SkipWithError("the bursts are not in flight");
    const std::size_t allocationsBefore = pawpath::bench::allocationCount;
    for (auto _ : state) s.h.StepFrame();
    Report(state, allocationsBefore);
}
BENCHMARK(FrameWithTwoBursts)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FrameWithTwoBurstsAndDrawList(benchmark::State& state) {
    BurstScene s;
    if (!s.StartBursts()) state.SkipWithError("the bursts are not in flight");
    s.list.Build(s.h.scene);  // the list's storage grows once, as in play
    const std::size_t allocationsBefore = pawpath::bench::allocationCount;
    for (auto _ : state) {
        s.h.StepFrame();
        s.list.Build(s.h.scene);
        benchmark::DoNotOptimize(s.list.Meshes().data());
    }
    Report(state, allocationsBefore);
    if (s.list.Meshes().size() < 18) state.SkipWithError("the pieces are not drawn");
}
BENCHMARK(FrameWithTwoBurstsAndDrawList)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Starting a pair's two bursts from the pool: twenty routines begin.
void ShowPairOfBursts(benchmark::State& state) {
    BurstScene s;
    BoomControl& pool = *BoomControl::Main();
    const Tile& a = *s.game.cubeCreater->listTileScript(3, 3);
    const Tile& b = *s.game.cubeCreater->listTileScript(9, 6);
    for (auto _ : state) {
        pool.ShowBoom(*a.render, *b.render);
        state.PauseTiming();
        s.h.StepSeconds(1.0);  // both back at rest before the next pair
        state.ResumeTiming();
    }
    if (pool.CreatedCount() > 4) state.SkipWithError("the pool grew");
}
BENCHMARK(ShowPairOfBursts)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
