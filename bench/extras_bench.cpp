// The costs of undo and of the statistics panel on the headless scene: one
// undo with its whole restore (a pair taken back on a board whose lines
// moved), and the panel's first frame with a best time for all 150 levels.
#include <benchmark/benchmark.h>

#include "board/CuberCreater.h"
#include "flow/screens/RelaxedMode.h"
#include "flow/screens/StatisticsPanel.h"
#include "persistence/Settings.h"
#include "platform/headless/HeadlessHarness.h"
#include "rules/TypeAction.h"
#include "scene/assets/GameAssetLoader.h"
#include "scene/GameScene.h"

using namespace pawpath;

namespace {

// One undo of a pair on a level whose rows close up, so the restore hands
// the moved tiles their slides back. The pair is removed and the slides are
// played out outside the timing.
void UndoOnePair(benchmark::State& state) {
    platform::HeadlessHarness h;
    h.screen.SetSize(1280, 720);
    h.scene.random.Seed(5);
    GameScene game = GameScene::Build(h.scene, GameAssetLoader::MakePlaceholders(&h.audio));
    h.StepFrame();
    RelaxedMode::Set(true);
    game.StartLevel(2);
    TypeAction& rules = *game.typeAction;
    const auto settle = [&] {
        h.StepSeconds(0.3);
        for (int k = 0; k < 600 && !rules.IsAllTileStop(); ++k) h.StepFrame();
    };
    int undone = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rules.CheckIsAvailable();
        rules.Select(*rules.HINT_POS0);
        rules.Check(*rules.HINT_POS1);
        settle();
        state.ResumeTiming();
        undone += rules.Undo() ? 1 : 0;
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    state.counters["undone"] = undone;
}
BENCHMARK(UndoOnePair)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Opening the panel and the frame that shows it, with 150 best times to list.
void StatisticsPanelFirstFrame(benchmark::State& state) {
    platform::HeadlessHarness h;
    h.screen.SetSize(1280, 720);
    GameScene game = GameScene::Build(h.scene, GameAssetLoader::MakePlaceholders(&h.audio));
    h.StepFrame();
    for (int level = 1; level <= 150; ++level) Settings::SetBestTime(level, 60 + level);
    StatisticsPanel& panel = *game.statisticsPanel;
    for (auto _ : state) {
        state.PauseTiming();
        panel.GetGameObject().SetActive(false);
        h.StepFrame();
        state.ResumeTiming();
        panel.Open();
        h.StepFrame();
    }
    state.counters["best_times"] = panel.ShownBestTimes();
}
BENCHMARK(StatisticsPanelFirstFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
