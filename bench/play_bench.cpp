// The cost of one frame of the playable scene on the headless backend: at
// rest, while twenty tiles slide after a match, and with the 150-button level
// table on screen; each once for the scene's step alone and once with the
// draw list brought up to date, as a drawn frame needs it.
#include <benchmark/benchmark.h>

#include "support/CountingAllocator.h"
#include "support/BoardIn.h"

#include <cstddef>
#include <string>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "platform/GameObject.h"
#include "platform/headless/HeadlessHarness.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Text.h"
#include "rules/TypeAction.h"
#include "scene/assets/GameAssetLoader.h"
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
        bench::StepUntilBoardIsIn(h);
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

    // A level table as the level select screen lays it out: a scrolling
    // viewport over a grid of 150 buttons, each a picture with its number.
    void AddLevelTable() {
        using namespace platform;
        GameObject& canvasObject = h.scene.CreateObject("LevelCanvas");
        canvasObject.AddComponent<Canvas>().sortingOrder = 5;
        canvasObject.AddComponent<CanvasScaler>();
        GameObject& viewport = h.scene.CreateObject("Viewport", &canvasObject);
        viewport.AddComponent<RectTransform>().Stretch();
        ScrollArea& area = viewport.AddComponent<ScrollArea>();
        GameObject& table = h.scene.CreateObject("Table", &viewport);
        RectTransform& tableRect = table.AddComponent<RectTransform>();
        tableRect.anchorMin = {0, 1};
        tableRect.anchorMax = {1, 1};
        tableRect.pivot = {0.5f, 1};
        GridLayout& grid = table.AddComponent<GridLayout>();
        grid.columnCount = 10;
        grid.cellSize = {110, 110};
        grid.spacing = {12, 12};
        grid.fitHeight = true;
        area.content = &tableRect;
        auto picture = std::make_shared<Texture>(PixelImage(64, 64, Color::FromBytes(250, 200, 90)));
        for (int level = 1; level <= 150; ++level) {
            GameObject& button = h.scene.CreateObject("Level", &table);
            button.AddComponent<RectTransform>();
            Image& image = button.AddComponent<Image>();
            image.sprite = Sprite::Whole(picture);
            button.AddComponent<Button>().targetGraphic = &image;
            GameObject& label = h.scene.CreateObject("Number", &button);
            label.AddComponent<RectTransform>().Stretch();
            Text& text = label.AddComponent<Text>();
            text.text = std::to_string(level);
            text.fontSize = 40;
            text.alignment = TextAnchor::MiddleCenter;
        }
        h.StepFrames(2);
    }

    platform::HeadlessHarness h;
    GameScene game;
    platform::DrawList list;
};

// Runs the frames; with `drawn` each frame also brings the draw list up to
// date, which a frame on screen or a screenshot needs.
void MeasureFrames(benchmark::State& state, PlayScene& p, bool drawn) {
    if (drawn) p.list.Build(p.h.scene);
    const std::size_t allocationsBefore = pawpath::bench::allocationCount;
    for (auto _ : state) {
        p.h.StepFrame();
        if (drawn) p.list.Build(p.h.scene);
        benchmark::DoNotOptimize(p.list.Commands().data());
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(pawpath::bench::allocationCount - allocationsBefore) / static_cast<double>(state.iterations());
    if (drawn) state.counters["commands"] = static_cast<double>(p.list.Commands().size());
}

void FrameAtRest(benchmark::State& state) {
    PlayScene p;
    p.h.StepFrames(2);
    MeasureFrames(state, p, state.range(0) != 0);
}
BENCHMARK(FrameAtRest)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FrameWithTwentySlides(benchmark::State& state) {
    PlayScene p;
    p.StartSlides();
    int sliding = 0;
    for (int r = 1; r <= 16; ++r) {
        for (int c = 1; c <= 9; ++c) sliding += p.game.cubeCreater->listTileScript(r, c)->isMoving;
    }
    if (sliding != 20) state.SkipWithError("the slides are not under way");
    MeasureFrames(state, p, state.range(0) != 0);
    if (p.game.typeAction->IsAllTileStop()) state.SkipWithError("the slides ended during the run");
}
BENCHMARK(FrameWithTwentySlides)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FrameWithLevelTable(benchmark::State& state) {
    PlayScene p;
    p.AddLevelTable();
    MeasureFrames(state, p, state.range(0) != 0);
    if (state.range(0) != 0 && p.list.Texts().size() < 150) state.SkipWithError("the level table is not drawn");
}
BENCHMARK(FrameWithLevelTable)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
