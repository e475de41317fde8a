// The pawpath program: reads the command line, starts the SDL platform
// (a window, or offscreen with --headless), builds the scene and runs it.
#include <chrono>
#include <filesystem>
#include <csignal>
#include <limits>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AssetSearch.h"
#include "app/CellPointLog.h"
#include "app/LayoutLog.h"
#include "app/CommandLine.h"
#include "app/ToolCommand.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/StopSignal.h"
#include "platform/system/ApplicationService.h"
#include "platform/system/ScreenService.h"
#include "platform/render/Texture.h"
#include "scene/interface/AdsAssembly.h"
#include "scene/assets/GameAssetLoader.h"
#include "scene/GameScene.h"
#include "keyboard/HintShortcut.h"
#include "keyboard/TurnShortcut.h"
#include "flow/screens/InGameScript.h"
#include "rules/AutoSelectRun.h"
#include "rules/TypeAction.h"

#ifndef PAWPATH_VERSION
#define PAWPATH_VERSION "0.0.0"
#endif
#ifndef PAWPATH_BUILD_ASSET_DIR
#define PAWPATH_BUILD_ASSET_DIR "assets"
#endif
#ifndef PAWPATH_BUILD_PROGRAM_DIR
#define PAWPATH_BUILD_PROGRAM_DIR ""
#endif

int main(int argc, char** argv) {
    const auto startTime = std::chrono::steady_clock::now();
    const std::string programName = "pawpath";
    // A file-size limit (ulimit -f) would end the program at its first long
    // write, silently; ignored, the write comes back short and is handled as
    // a full disk is: a log line, the old file kept, the game going on.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (pawpath::ToolCommand::Wants(args)) return pawpath::ToolCommand::Run(args);
    const pawpath::CommandLineResult parsed = pawpath::CommandLine::Parse(args);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for the options.\n", programName.c_str(), parsed.error.c_str(),
                     programName.c_str());
        return 2;
    }
    const pawpath::ProgramOptions& options = parsed.options;
    if (options.showHelp) {
        std::fputs(pawpath::CommandLine::HelpText(programName).c_str(), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("%s %s\n", programName.c_str(), PAWPATH_VERSION);
        return 0;
    }

    pawpath::platform::SdlPlatformConfig config;
    config.headless = options.headless;
    config.width = options.width;
    config.height = options.height;
    config.dataDir = options.dataDir;
    config.renderer = options.renderer;
    const std::filesystem::path programFolder = pawpath::AssetSearch::ProgramFolder(argv[0]);
    const pawpath::AssetSearchResult assetSearch = pawpath::AssetSearch::Find(
        programFolder,
        pawpath::AssetSearch::BuildTreeArt(programFolder, PAWPATH_BUILD_PROGRAM_DIR, PAWPATH_BUILD_ASSET_DIR));
    config.assetDir = assetSearch.folder.string();
    config.startTime = startTime;
    pawpath::platform::SdlPlatform platform(config);
    for (const std::string& line : assetSearch.LogLines()) platform.GetApplication().Log(line);
    if (!platform.Start()) return 1;

    int status = 0;
    {
        // The scene goes before the platform: its components may still use
        // the services while they are torn down.
        pawpath::platform::Scene scene;
        scene.services = platform.GetServices();
        if (options.seed) scene.random.Seed(*options.seed);
        pawpath::platform::Services& services = scene.services;
        std::vector<std::string> problems;
        const pawpath::GameAssets assets =
            pawpath::GameAssetLoader::Load(*services.images, *services.audio, platform.GetAssetDir(), problems);
        for (const std::string& line : problems) services.application->Log("assets: " + line);
        if (problems.empty()) services.application->Log("assets: game art and sounds from " + platform.GetAssetDir());
        // Every screen shows the interface: its sheet decodes while the scene is built.
        const pawpath::platform::Vector2 screenSize{static_cast<float>(services.screen->GetWidth()),
                                                    static_cast<float>(services.screen->GetHeight())};
        if (auto sheet = pawpath::GameAssetLoader::InterfaceSheetFor(assets, screenSize)) {
            platform.DecodeAhead(std::vector<std::shared_ptr<const pawpath::platform::Texture>>{std::move(sheet)});
        }
        pawpath::GameTuning tuning;
        tuning.language = options.language;
        tuning.levelTimeLimit = static_cast<float>(options.levelSeconds);
        if (const char* env = std::getenv("PAWPATH_LANG"); tuning.language.empty() && env && *env) {
            // A stray value in the environment must not keep the game from starting.
            if (pawpath::CommandLine::IsLanguage(env)) tuning.language = env;
            else services.application->Log(std::string("PAWPATH_LANG: not vi or en, ignored: ") + env);
        }
        tuning.autoPlay.present = options.autoplay;
        pawpath::AdsAssembly::MakeLocalAdService(scene, options.noAds, options.headless);
        const int startLevel = options.levelsGiven ? options.firstLevel : options.levelGiven ? options.level : 0;
        pawpath::GameScene game = pawpath::GameScene::Build(scene, assets, tuning, startLevel);
        pawpath::platform::GameObject& shortcuts = scene.CreateObject("shortcuts");
        shortcuts.AddComponent<pawpath::HintShortcut>().hud = game.inGameScript;
        auto& turn = shortcuts.AddComponent<pawpath::TurnShortcut>();
        turn.hud = game.inGameScript;
        turn.portraitAtStart = options.portrait;
#if defined(__EMSCRIPTEN__)
        // A page cannot turn the phone; the game turns with the viewport.
        turn.followScreen = true;
#endif
        if (options.logCells) shortcuts.AddComponent<pawpath::CellPointLog>().game = &game;
        if (options.logLayout) shortcuts.AddComponent<pawpath::LayoutLog>().game = &game;
        if (startLevel > 0) services.application->Log("game: level " + std::to_string(startLevel));
        std::optional<double> seconds = options.seconds;
        if (options.levelsGiven) {
            pawpath::AutoSelectRun& run = shortcuts.AddComponent<pawpath::AutoSelectRun>();
            run.firstLevel = options.firstLevel;
            run.lastLevel = options.lastLevel;
            run.autoSelect = game.autoSelect;
            run.gp = game.typeAction;
            run.flow = game.playFlow;
            run.output = [](const std::string& line) {
                std::fputs((line + "\n").c_str(), stdout);
                std::fflush(stdout);
            };
            run.realMilliseconds = [] {
                return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
                    .count();
            };
            // The run ends itself after its last level; --seconds still caps it.
            if (!seconds) seconds = std::numeric_limits<double>::infinity();
        }
        // A page that is left mid-level keeps the game as closing the window does.
        platform.OnLeave([&game] { game.inGameScript->SaveForClose(); });
        platform.Run(scene, seconds);
        // Closing the window is how a desktop player quits, and a stop
        // signal is the system closing it: a level in play is kept as the
        // quit question keeps it.
        if (platform.WasClosedByPlayer() || pawpath::platform::StopSignal::Received() != 0) {
            game.inGameScript->SaveForClose();
        }
        if (pawpath::platform::StopSignal::Received() != 0) {
            // Whoever stopped the run wants it over, not a picture of it.
            if (!options.screenshotPath.empty()) services.application->Log("screenshot: not written, the run was stopped");
        } else if (!options.screenshotPath.empty() && !platform.SaveScreenshot(scene, options.screenshotPath)) status = 1;
    }
    // Torn down in order above; now end the way the signal asks, if one came.
    pawpath::platform::StopSignal::EndByReceivedSignal();
    return status;
}
