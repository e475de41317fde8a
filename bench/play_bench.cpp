// The cost of one frame of the playable scene on the headless backend: at
// rest, and while twenty tiles slide after a match.
#include <benchmark/benchmark.h>

#include "support/CountingAllocator.h"

#include <cstddef>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "platform/headless/HeadlessHarness.h"
#include "rules/TypeAction.h"
#include "scene/GameAssetLoader.h"
#include "scene/GameScene.h"


using namespace pawpath;

namespace {

struct PlayScene {
    PlayScene() {
        h.screen.SetSize(1280, 720);
        h.scene.random.Seed(9);
        game = GameScene::Build(h.scene, GameAssetLoader::MakePlaceholders(&h.audio));
        h.StepFrame();  // the start-up; the level then runs with its timer
        game.StartLevel(5);
    }

    // Twenty tiles of two columns slide across the board, slowed down so
    // that they are still gliding after any number of frames; the first
    // frames pass their pause before the measuring starts.
    void StartSlides() {
        CuberCreater& board = *game.cubeCreater;
        for (int k = 0; k < 20; ++k) {
            Tile& t = *board.listTileScript(1 + k % 10, 1 + k / 10);
            t.speedMove = 1e-4f;
            t.MovingToPos(board.listPos(16, 9 - k / 10));
        }
        h.StepSeconds(0.5);
    }

    platform::HeadlessHarness h;
    GameScene game;
};

void FrameAtRest(benchmark::State& state) {
    PlayScene p;
    p.h.StepFrames(2);
    const std::size_t allocationsBefore = pawpath::bench::allocationCount;
    for (auto _ : state) p.h.StepFrame();
    state.counters["allocs_per_frame"] =
        static_cast<double>(pawpath::bench::allocationCount - allocationsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(FrameAtRest)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FrameWithTwentySlides(benchmark::State& state) {
    PlayScene p;
    p.StartSlides();
    int sliding = 0;
    for (int r = 1; r <= 16; ++r) {
        for (int c = 1; c <= 9; ++c) sliding += p.game.cubeCreater->listTileScript(r, c)->isMoving;
    }
    if (sliding != 20) state.SkipWithError("the slides are not under way");
    const std::size_t allocationsBefore = pawpath::bench::allocationCount;
    for (auto _ : state) p.h.StepFrame();
    state.counters["allocs_per_frame"] =
        static_cast<double>(pawpath::bench::allocationCount - allocationsBefore) / static_cast<double>(state.iterations());
    if (p.game.typeAction->IsAllTileStop()) state.SkipWithError("the slides ended during the run");
}
BENCHMARK(FrameWithTwentySlides)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
