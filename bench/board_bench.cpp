// Costs of the board's hot operations: the pair test, the availability test
// that runs after every pair (on a fresh board and on one with no move left,
// where it scans everything), and the generation of a level's layout.
#include <benchmark/benchmark.h>

#include "support/CountingAllocator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "support/BoardTestScene.h"
#include "support/CuberCreaterInspector.h"
#include "board/Tile.h"
#include "support/DeadlockedBoard.h"


using namespace pawpath;

namespace {

// A board in mid-game: level 1 dealt, then half of the tiles removed at random.
struct HalfEmptyBoard {
    HalfEmptyBoard() : s(7) {
        std::mt19937 random(12345u);
        std::vector<Vec2> cells;
        for (int r = 1; r <= 16; ++r) {
            for (int c = 1; c <= 9; ++c) cells.emplace_back(r, c);
        }
        std::shuffle(cells.begin(), cells.end(), random);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i < cells.size() / 2) {
                s.rules->map[cells[i]] = false;
                s.board->listTileScript[cells[i]]->SetDie();
            } else {
                live.push_back(cells[i]);
            }
        }
        for (const Vec2& a : live) {
            for (const Vec2& b : live) {
                if (!(a == b)) pairs.emplace_back(a, b);
            }
        }
        std::shuffle(pairs.begin(), pairs.end(), random);
    }

    BoardTestScene s;
    std::vector<Vec2> live;
    std::vector<std::pair<Vec2, Vec2>> pairs;
};

void CheckpairOnlyHalfEmpty(benchmark::State& state) {
    HalfEmptyBoard board;
    GamePlaying& rules = *board.s.rules;
    std::size_t next = 0;
    std::size_t joined = 0;
    const std::size_t allocationsBefore = pawpath::bench::allocationCount;
    for (auto _ : state) {
        const auto& [v0, v1] = board.pairs[next];
        next = next + 1 == board.pairs.size() ? 0 : next + 1;
        rules.pos1 = v0;  // the pair test is made for the selected tile
        const auto path = rules.CheckpairOnly(v0, v1);
        joined += path.has_value();
        benchmark::DoNotOptimize(path);
    }
    const double calls = static_cast<double>(state.iterations());
    state.counters["allocs_per_call"] = static_cast<double>(pawpath::bench::allocationCount - allocationsBefore) / calls;
    state.counters["joined_share"] = static_cast<double>(joined) / calls;
}
BENCHMARK(CheckpairOnlyHalfEmpty)->Repetitions(5)->ReportAggregatesOnly(true);

void RandomMapLevel(benchmark::State& state) {
    BoardTestScene s(3, false);
    const int level = static_cast<int>(state.range(0));
    const std::size_t allocationsBefore = pawpath::bench::allocationCount;
    for (auto _ : state) {
        CuberCreaterInspector::RandomMap(*s.board, level);
        benchmark::DoNotOptimize(CuberCreaterInspector::GridIndex(*s.board)(1, 1));
    }
    // Generation does allocate its working lists: a count above zero here
    // also shows that the counter sees allocations at all.
    state.counters["allocs_per_call"] =
        static_cast<double>(pawpath::bench::allocationCount - allocationsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(RandomMapLevel)->Arg(1)->Arg(150)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void CheckIsAvailableNewBoard(benchmark::State& state) {
    BoardTestScene s(150);
    s.rules->SetTypePlay(150);
    s.board->ResetFromLevel(150, false);
    GamePlaying& rules = *s.rules;
    const std::size_t allocationsBefore = pawpath::bench::allocationCount;
    for (auto _ : state) benchmark::DoNotOptimize(rules.CheckIsAvailable());
    state.counters["allocs_per_call"] =
        static_cast<double>(pawpath::bench::allocationCount - allocationsBefore) / static_cast<double>(state.iterations());
    state.counters["tiles_scanned"] = rules.tcount;
}
BENCHMARK(CheckIsAvailableNewBoard)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Full boards with no move at all: every pair of equal kinds is tested, the
// availability test's worst case. The argument seeds the board.
void CheckIsAvailableNoMove(benchmark::State& state) {
    BoardTestScene s(5);
    const Grid<int> kinds = MakeDeadlockedKinds(static_cast<std::uint32_t>(state.range(0)));
    for (int r = 1; r <= 16; ++r) {
        for (int c = 1; c <= 9; ++c) s.board->listTileScript(r, c)->index = kinds(r, c);
    }
    GamePlaying& rules = *s.rules;
    if (rules.CheckIsAvailable()) state.SkipWithError("the board has a move");
    const std::size_t allocationsBefore = pawpath::bench::allocationCount;
    for (auto _ : state) benchmark::DoNotOptimize(rules.CheckIsAvailable());
    state.counters["allocs_per_call"] =
        static_cast<double>(pawpath::bench::allocationCount - allocationsBefore) / static_cast<double>(state.iterations());
    state.counters["tiles_scanned"] = rules.tcount;
}
BENCHMARK(CheckIsAvailableNoMove)->Arg(4242)->Arg(7)->Arg(2024)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
