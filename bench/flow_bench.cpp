// The saved game's costs: the board text and the whole restore with its
// checks, and the save's one batch on disk (with its sync) through the file store.
#include <benchmark/benchmark.h>

#include <string>

#include "board/CuberCreater.h"
#include "persistence/Settings.h"
#include "platform/headless/HeadlessHarness.h"
#include "platform/headless/TempFolder.h"
#include "platform/system/FilePreferenceStore.h"
#include "rules/TypeAction.h"
#include "scene/assets/GameAssetLoader.h"
#include "scene/GameScene.h"

using namespace pawpath;

namespace {

void GetMapSaveAndRestore(benchmark::State& state) {
    platform::HeadlessHarness h;
    h.screen.SetSize(1280, 720);
    h.scene.random.Seed(4);
    GameScene game = GameScene::Build(h.scene, GameAssetLoader::MakePlaceholders(&h.audio));
    h.StepFrame();
    game.StartLevel(20);
    for (auto _ : state) {
        Settings::SetSave(game.cubeCreater->GetMapSave());
        // The restore as a continued level runs it: the rules reset, then
        // the board read, checked and laid out.
        game.typeAction->Reset();
        const bool restored = game.cubeCreater->ResetFromLevel(20, true);
        benchmark::DoNotOptimize(restored);
    }
}
BENCHMARK(GetMapSaveAndRestore)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void SaveBatchOnDisk(benchmark::State& state) {
    platform::TempFolder folder;
    platform::FilePreferenceStore store(folder.Path(), [](const std::string&) {});
    Settings::Bind(&store);
    for (int k = 1; k <= 150; ++k) Settings::SetBestTime(k, 100 + k);  // a store well used
    std::string board;
    for (int i = 0; i < 144; ++i) board += std::to_string(i % 60) + "-";
    int i = 0;
    for (auto _ : state) Settings::SaveGame(board, ++i, 1);
    Settings::Bind(nullptr);
}
BENCHMARK(SaveBatchOnDisk)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
