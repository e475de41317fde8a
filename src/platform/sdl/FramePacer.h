// Holds the frame loop to the target frame rate by sleeping until each
// frame's deadline. A late frame moves the schedule instead of being followed
// by a burst of catch-up frames.
#pragma once

#include <chrono>
#include <functional>

namespace pawpath::platform {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using NowFunction = std::function<Clock::time_point()>;
    using SleepFunction = std::function<void(Clock::time_point)>;

    FramePacer();
    // For tests: a clock and a sleep that they control.
    FramePacer(NowFunction now, SleepFunction sleepUntil);

    // 0 or less: no pacing (vsync or the caller keeps time).
    void SetTargetFrameRate(int framesPerSecond);
    int GetTargetFrameRate() const { return targetFrameRate; }

    // Call once a frame, when the frame's work is done: sleeps until the
    // next frame is due.
    void WaitForNextFrame();
    // Seconds since the previous call (0 on the first), for the game clock.
    double BeginFrame();
    // The loop slept through frames and woke for this one, which began at
    // the last BeginFrame: the next frame is due a frame after that, not a
    // frame after this one's work is done (a stale schedule is otherwise
    // started afresh from the end of the work, which adds a whole frame to
    // the first frame after a sleep).
    void ScheduleFromBegin();

private:
    NowFunction now;
    SleepFunction sleepUntil;
    int targetFrameRate = 60;
    Clock::duration period{};
    Clock::time_point deadline{};
    Clock::time_point lastBegin{};
    bool started = false;
    bool hasBegun = false;
};

}  // namespace pawpath::platform
