// The monkey's long run: two hours of game time of seeded random input on
// the whole game per seed, the board invariant after every frame, with its
// frames, checks and what it did reported.
#include <benchmark/benchmark.h>

#include "support/CountingAllocator.h"

#include <cstdint>

#include "support/GameMonkey.h"
#include "support/RunFigures.h"

using namespace pawpath;

namespace {

void MonkeyLongRun(benchmark::State& state) {
    const auto seed = static_cast<std::uint64_t>(state.range(0));
    const double gameSeconds = 2 * 60 * 60.0;
    for (auto _ : state) {
        GameMonkey monkey(seed);
        if (!monkey.Run(gameSeconds)) {
            state.SkipWithError(monkey.GetFault().c_str());
            return;
        }
        const GameMonkey::Tally& t = monkey.tally;
        state.counters["game_minutes"] = monkey.GetGameSeconds() / 60.0;
        state.counters["frames"] = static_cast<double>(t.frames);
        state.counters["checks"] = static_cast<double>(t.checks);
        state.counters["taps"] = static_cast<double>(t.taps);
        state.counters["hint_pairs"] = static_cast<double>(t.pairsPlayed);
        state.counters["won"] = static_cast<double>(t.levelsWon);
        state.counters["lost"] = static_cast<double>(t.levelsLost);
        state.counters["restarts"] = static_cast<double>(t.restarts);
        state.counters["resizes"] = static_cast<double>(t.resizes);
        state.counters["peak_rss_MB"] = bench::RunFigures::PeakRssMegabytes();
    }
}
BENCHMARK(MonkeyLongRun)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
