// Game time as the engine counts it: advanced once per frame by the backend,
// never read from the wall clock by game code.
#pragma once

#include <cstdint>

namespace pawpath::platform {

class Time {
public:
    double time = 0.0;                  // scaled seconds since start
    double unscaledTime = 0.0;          // seconds since start, ignoring timeScale
    double realtimeSinceStartup = 0.0;  // raw seconds since start, no frame cap
    float deltaTime = 0.0f;             // scaled duration of the last frame
    float unscaledDeltaTime = 0.0f;     // duration of the last frame, capped
    float timeScale = 1.0f;
    int targetFrameRate = 60;
    float maximumDeltaTime = 1.0f / 3.0f;  // a stall counts as at most this much game time
    std::uint64_t frameCount = 0;

    // Starts a new frame that lasted `rawSeconds` of real time.
    void Advance(double rawSeconds);
};

}  // namespace pawpath::platform
