// The SDL2 platform as the program sees it: starts SDL, opens the window (or
// the offscreen surface), owns every service, and runs the frame loop. This
// header keeps SDL out of its callers.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/Services.h"

namespace pawpath::platform {

class Scene;
class ApplicationService;
class Texture;

struct SdlPlatformConfig {
    std::string title = "Pawpath";
    std::string identifier = "com.pawpath.game";
    bool headless = false;      // offscreen drawing, a fixed frame step, no waiting
    int width = 1280;           // window points, or offscreen pixels
    int height = 720;
    std::string dataDir;        // empty: the user's data folder for the game
    std::string assetDir;       // generated art, sounds and font
    std::string renderer = "auto";  // the window's: "auto", "software" or "gl"
    // When the program began, for the start-to-first-frame line in the log.
    std::chrono::steady_clock::time_point startTime = std::chrono::steady_clock::now();
};

class SdlPlatform {
public:
    explicit SdlPlatform(SdlPlatformConfig config);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // False (with the reason logged) when SDL, the display or the data folder
    // cannot be had.
    bool Start();

    // The services for the scene; valid until this platform goes. Make the
    // scene after Start and destroy it before the platform.
    Services GetServices() const;
    ApplicationService& GetApplication() const;
    const std::string& GetAssetDir() const;

    // Runs frames until the game quits, the window is closed, or `seconds` of
    // game time (unscaled) have passed. Headless runs default to 10 seconds.
    void Run(Scene& scene, std::optional<double> seconds);
    // True when the last Run ended because the player closed the window (or
    // the system asked the program to end), not by the game or the clock.
    bool WasClosedByPlayer() const;
    // What keeps the game when the system takes the program away without a
    // close: the browser's page being left. A closed window is Run's return.
    void OnLeave(std::function<void()> keep);

    // Pictures the first frame is sure to show (the interface sheet) start
    // decoding into the window's renderer now, while the scene is built,
    // instead of when the first frame asks for them. Nothing in a run
    // without a window, which draws no frame unless for a screenshot.
    void DecodeAhead(const std::vector<std::shared_ptr<const Texture>>& pictures);

    // Draws the scene as it stands and writes the picture as PNG.
    bool SaveScreenshot(Scene& scene, const std::string& path);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace pawpath::platform
