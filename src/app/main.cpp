// The pawpath program: reads the command line, starts the SDL platform
// (a window, or offscreen with --headless), builds the scene and runs it.
#include <chrono>
#include <optional>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/Scene.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/services/ApplicationService.h"
#include "scene/DemoScene.h"
#include "scene/GameAssetLoader.h"
#include "scene/GameScene.h"
#include "scene/HintShortcut.h"

#ifndef PAWPATH_VERSION
#define PAWPATH_VERSION "0.0.0"
#endif
#ifndef PAWPATH_BUILD_ASSET_DIR
#define PAWPATH_BUILD_ASSET_DIR "assets"
#endif

int main(int argc, char** argv) {
    const auto startTime = std::chrono::steady_clock::now();
    const std::string programName = "pawpath";
    const std::vector<std::string> args(argv + 1, argv + argc);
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
    config.assetDir = PAWPATH_BUILD_ASSET_DIR;
    config.startTime = startTime;
    pawpath::platform::SdlPlatform platform(config);
    if (!platform.Start()) return 1;

    int status = 0;
    {
        // The scene goes before the platform: its components may still use
        // the services while they are torn down.
        pawpath::platform::Scene scene;
        scene.services = platform.GetServices();
        if (options.seed) scene.random.Seed(*options.seed);
        if (options.demo) {
            pawpath::DemoScene::Build(scene, platform.GetAssetDir());
            platform.Run(scene, options.seconds);
        } else {
            pawpath::platform::Services& services = scene.services;
            std::string error;
            std::optional<pawpath::GameAssets> assets =
                pawpath::GameAssetLoader::Load(*services.images, *services.audio, platform.GetAssetDir(), error);
            if (assets) {
                services.application->Log("assets: game art and sounds from " + platform.GetAssetDir());
            } else {
                // Plain cards still make a playable board; say why it looks bare.
                services.application->Log("assets: " + error + "; playing with plain stand-ins");
                assets = pawpath::GameAssetLoader::MakePlaceholders(services.audio);
            }
            pawpath::GameScene game = pawpath::GameScene::Build(scene, *assets);
            scene.CreateObject("shortcuts").AddComponent<pawpath::HintShortcut>().game = &game;
            game.StartLevel(options.level);
            services.application->Log("game: level " + std::to_string(options.level));
            platform.Run(scene, options.seconds);
        }
        if (!options.screenshotPath.empty() && !platform.SaveScreenshot(scene, options.screenshotPath)) status = 1;
    }
    return status;
}
