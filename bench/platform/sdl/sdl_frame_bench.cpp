// One frame of the software renderer at 1280 x 720: the full 16 x 9 board of
// 144 cards, the backdrop and the HUD texts, drawn offscreen as a headless run
// or a window without a GPU would draw it; a frame in which one card moves,
// drawn only where it changed; and the first frame at 3840 x 2160, whose
// pictures are all scaled afresh.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/render/DrawList.h"
#include "platform/ui/RectTransform.h"
#include "platform/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/headless/HeadlessApplicationService.h"
#include "platform/sdl/DrawListSnapshot.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlFrameRenderer.h"
#include "platform/render/PngCodec.h"

namespace {

using namespace pawpath::platform;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The generated cards when the build made them, plain cards otherwise.
std::vector<Sprite> Cards() {
    std::vector<Sprite> cards;
    std::ifstream file(std::string(PAWPATH_BENCH_ASSET_DIR) + "/tiles.json");
    std::optional<PixelImage> sheet = PngCodec::ReadFile(std::string(PAWPATH_BENCH_ASSET_DIR) + "/tiles.png");
    if (file && sheet) {
        const nlohmann::json doc = nlohmann::json::parse(file, nullptr, false);
        auto texture = std::make_shared<Texture>(std::move(*sheet));
        if (!doc.is_discarded()) {
            for (const auto& t : doc["tiles"]) {
                cards.emplace_back(texture, PixelRect{t["x"].get<float>(), t["y"].get<float>(), t["w"].get<float>(),
                                                      t["h"].get<float>()});
            }
        }
    }
    if (cards.empty()) {
        auto texture = std::make_shared<Texture>(PixelImage(64, 72, Color::FromBytes(240, 230, 210)));
        cards.push_back(Sprite::Whole(texture));
    }
    return cards;
}

struct Board {
    Scene scene;
    GameObject* firstTile = nullptr;

    explicit Board(int width = kWidth, int height = kHeight) {
        GameObject& cam = scene.CreateObject("Camera");
        cam.transform.localPosition = {0, 0, -10};
        cam.AddComponent<Camera>().orthographicSize = 3.6f;  // 100 pixels a unit: cards at their painted size

        if (std::optional<PixelImage> back = PngCodec::ReadFile(std::string(PAWPATH_BENCH_ASSET_DIR) + "/backdrop.png")) {
            auto texture = std::make_shared<Texture>(std::move(*back));
            GameObject& b = scene.CreateObject("Backdrop");
            auto& sr = b.AddComponent<SpriteRenderer>();
            sr.sprite = Sprite::Whole(texture, static_cast<float>(texture->Height()) / 7.2f);
            sr.sortingOrder = -100;
        }

        const std::vector<Sprite> cards = Cards();
        for (int row = 0; row < 9; ++row) {
            for (int col = 0; col < 16; ++col) {
                GameObject& tile = scene.CreateObject("Tile");
                if (firstTile == nullptr) firstTile = &tile;
                tile.transform.localPosition = {-5.1f + 0.68f * col, 2.6f - 0.72f * row, 0};
                auto& sr = tile.AddComponent<SpriteRenderer>();
                sr.sprite = cards[static_cast<std::size_t>(row * 16 + col) % cards.size()];
                sr.sortingOrder = row;
            }
        }

        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>();
        auto addText = [&](const char* content, float x, int size) {
            GameObject& o = scene.CreateObject("Text", &canvas);
            auto& rt = o.AddComponent<RectTransform>();
            rt.anchorMin = rt.anchorMax = {x, 1.0f};
            rt.anchoredPosition = {0, -30};
            rt.sizeDelta = {400, 50};
            auto& t = o.AddComponent<Text>();
            t.text = content;
            t.fontSize = size;
            t.alignment = TextAnchor::MiddleCenter;
        };
        addText("Cấp độ 1/150", 0.5f, 34);
        addText("596", 0.85f, 28);
        addText("Gợi ý: 2", 0.15f, 28);
        scene.GetInput().SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    }
};

struct Offscreen {
    HeadlessApplicationService log;
    std::unique_ptr<SdlDisplay> display;
    SdlFrameRenderer renderer{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    DrawList list;

    explicit Offscreen(int width = kWidth, int height = kHeight) {
        SDL_SetMainReady();
        SDL_Init(0);
        display = SdlDisplay::OpenOffscreen(width, height, log);
    }
};

// What the frame loop does after the scene's step: walk the scene into a
// draw list and draw it.
void BM_SoftwareFrame144TilesAndText(benchmark::State& state) {
    Offscreen out;
    Board board;
    for (auto _ : state) {
        out.list.Build(board.scene, {kWidth, kHeight});
        out.renderer.Draw(out.display->GetRenderer(), out.display->GetRendererGeneration(), out.list);
        benchmark::DoNotOptimize(out.list.Commands().data());
    }
    state.counters["sprites"] = static_cast<double>(out.list.Sprites().size());
    state.counters["texts"] = static_cast<double>(out.list.Texts().size());
}
BENCHMARK(BM_SoftwareFrame144TilesAndText)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The drawing alone, from a list built once.
void BM_SoftwareDrawOnly(benchmark::State& state) {
    Offscreen out;
    Board board;
    out.list.Build(board.scene, {kWidth, kHeight});
    for (auto _ : state) {
        out.renderer.Draw(out.display->GetRenderer(), out.display->GetRendererGeneration(), out.list);
    }
}
BENCHMARK(BM_SoftwareDrawOnly)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A card slides a little each frame: the frame is drawn only where it
// changed, over the pixels the surface kept, as a window's frame is.
void BM_SoftwareFrameOneCardMoves(benchmark::State& state) {
    Offscreen out;
    Board board;
    DrawListSnapshot shown;
    out.list.Build(board.scene, {kWidth, kHeight});
    out.renderer.Draw(out.display->GetRenderer(), out.display->GetRendererGeneration(), out.list);
    shown.Take(out.list);
    long partial = 0;
    long frame = 0;
    for (auto _ : state) {
        board.firstTile->transform.localPosition.x += (frame++ % 2 == 0 ? 0.03f : -0.03f);
        out.list.Build(board.scene, {kWidth, kHeight});
        partial += out.renderer.DrawChanges(out.display->GetRenderer(), out.display->GetRendererGeneration(), out.list,
                                            shown, true);
        shown.Take(out.list);
    }
    state.counters["partial"] = benchmark::Counter(static_cast<double>(partial), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SoftwareFrameOneCardMoves)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A whole frame at 3840 x 2160. Argument 0: the first frame after a turn or
// a resize, every picture scaled to its new size before it is drawn;
// argument 1: the same frame again with its copies in hand, a full redraw's
// fill alone.
void BM_SoftwareWholeFrameAt4K(benchmark::State& state) {
    constexpr int kW = 3840, kH = 2160;
    const bool copiesKept = state.range(0) != 0;
    Offscreen out(kW, kH);
    Board board(kW, kH);
    out.list.Build(board.scene, {kW, kH});
    out.renderer.Draw(out.display->GetRenderer(), out.display->GetRendererGeneration(), out.list);  // uploads
    for (auto _ : state) {
        if (!copiesKept) out.renderer.GetScaledCopies().Clear();
        out.renderer.Draw(out.display->GetRenderer(), out.display->GetRendererGeneration(), out.list);
        SDL_RenderFlush(out.display->GetRenderer());
    }
    state.counters["copies"] = static_cast<double>(out.renderer.GetScaledCopies().Count());
    state.counters["copyMB"] = static_cast<double>(out.renderer.GetScaledCopies().Bytes()) / (1 << 20);
}
BENCHMARK(BM_SoftwareWholeFrameAt4K)->ArgName("copiesKept")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
