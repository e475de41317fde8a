// Active play in a real window, for the window figures: the game's own scene
// and loop, with a player that removes a joinable pair every second (the
// pair the hint would show, tapped at its screen points). At the end it
// prints the frames drawn, the frames that came late and the processor time
// of every thread of the program.
// With "redraw" the player also nudges one tile every frame, so that every
// frame of the full board is drawn: processor time over drawn frames is then
// the cost of one.
// Usage: window_play [--size WxH] ASSET_DIR DATA_DIR SECONDS [auto|software|gl] [LEVEL] [redraw]
//   --size opens the window at WxH points (default 1280x720), for the 4K figures.
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/routine/RoutineWaits.h"
#include "platform/Scene.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/system/ApplicationService.h"
#include "rules/TypeAction.h"
#include "scene/interface/AdsAssembly.h"
#include "scene/assets/GameAssetLoader.h"
#include "scene/GameScene.h"

namespace {

using namespace pawpath;
using Clock = std::chrono::steady_clock;

double ProcessorSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) * 1e-6;
}

struct Player : platform::Component {
    GameScene* game = nullptr;
    bool redraw = false;
    int pairs = 0;
    long frames = 0;
    long late = 0;  // frames that began more than half a frame after they were due
    std::optional<Clock::time_point> last;
    std::uint64_t lastFrame = 0;

    void Start() override { StartCoroutine(Play()); }

    void Update() override {
        const Clock::time_point now = Clock::now();
        // After frames the window slept through (nothing was due) the next
        // one is not late: it comes when something is due.
        const std::uint64_t frame = GetTime().frameCount;
        if (last && frame == lastFrame + 1) {
            ++frames;
            if (std::chrono::duration<double>(now - *last).count() > 1.5 / 60.0) ++late;
        }
        last = now;
        lastFrame = frame;
        if (redraw && game->board) {
            GetScene().KeepAwake();
            // A hundredth of a pixel's worth: the picture changes, the eye sees nothing.
            game->board->transform.localPosition.x += (frames % 2 == 0 ? 1e-4f : -1e-4f);
        }
    }

    platform::Routine Tap(Vec2 cell) {
        const platform::Vector2 at = game->CellToScreen(cell);
        GetScene().GetInput().QueuePointer(platform::PointerPhase::Down, at);
        co_await platform::NextFrame{};
        GetScene().GetInput().QueuePointer(platform::PointerPhase::Up, at);
        co_await platform::NextFrame{};
    }

    platform::Routine Play() {
        for (;;) {
            co_await platform::WaitForSeconds{1.0};
            TypeAction& rules = *game->typeAction;
            if (!rules.IsAllTileStop() || !rules.CheckIsAvailable() || !rules.HINT_POS0 || !rules.HINT_POS1) continue;
            const Vec2 a = *rules.HINT_POS0, b = *rules.HINT_POS1;
            co_await Tap(a);
            co_await Tap(b);
            ++pairs;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    platform::SdlPlatformConfig config;
    if (argc > 2 && std::string(argv[1]) == "--size") {
        int width = 0, height = 0;
        char rest = 0;
        if (std::sscanf(argv[2], "%dx%d%c", &width, &height, &rest) != 2 || width < 16 || height < 16 ||
            width > 8192 || height > 8192) {
            std::fprintf(stderr, "%s: --size wants WIDTHxHEIGHT between 16 and 8192, not '%s'\n", argv[0], argv[2]);
            return 2;
        }
        config.width = width;
        config.height = height;
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s [--size WxH] ASSET_DIR DATA_DIR SECONDS [auto|software|gl] [LEVEL] [redraw]\n",
                     argv[0]);
        return 2;
    }
    config.assetDir = argv[1];
    config.dataDir = argv[2];
    if (argc > 4) config.renderer = argv[4];
    platform::SdlPlatform sdl(config);
    if (!sdl.Start()) return 1;
    int status = 0;
    {
        platform::Scene scene;
        scene.services = sdl.GetServices();
        scene.random.Seed(5);
        std::vector<std::string> problems;
        const GameAssets assets =
            GameAssetLoader::Load(*scene.services.images, *scene.services.audio, sdl.GetAssetDir(), problems);
        for (const std::string& line : problems) std::fprintf(stderr, "window_play: assets: %s\n", line.c_str());
        AdsAssembly::MakeLocalAdService(scene, false, false);
        GameScene game = GameScene::Build(scene, assets);
        Player& player = scene.CreateObject("player").AddComponent<Player>();
        player.game = &game;
        player.redraw = argc > 6 && std::string(argv[6]) == "redraw";
        // Level 2 and on close up rows or columns after each pair, so tiles slide.
        game.StartLevel(argc > 5 ? std::atoi(argv[5]) : 2);
        const double cpu0 = ProcessorSeconds();
        const Clock::time_point wall0 = Clock::now();
        sdl.Run(scene, std::strtod(argv[3], nullptr));
        const double cpu = ProcessorSeconds() - cpu0;
        const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
        std::printf("active play: %d pairs removed, %ld frames, %ld late (%.2f%%), %.1f%% of one core over %.1f s\n",
                    player.pairs, player.frames, player.late,
                    player.frames > 0 ? 100.0 * static_cast<double>(player.late) / static_cast<double>(player.frames) : 0.0,
                    100.0 * cpu / wall, wall);
        std::printf("processor time: %.3f s in all\n", cpu);
        std::fflush(stdout);
        if (player.pairs == 0) status = 1;
    }
    return status;
}
