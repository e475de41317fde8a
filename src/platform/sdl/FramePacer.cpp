#include "platform/sdl/FramePacer.h"

#include <thread>
#include <utility>

namespace pawpath::platform {

FramePacer::FramePacer()
    : FramePacer([] { return Clock::now(); }, [](Clock::time_point t) { std::this_thread::sleep_until(t); }) {}

FramePacer::FramePacer(NowFunction now, SleepFunction sleepUntil)
    : now(std::move(now)), sleepUntil(std::move(sleepUntil)) {
    SetTargetFrameRate(60);
}

void FramePacer::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond == targetFrameRate && started) return;
    targetFrameRate = framesPerSecond;
    period = framesPerSecond > 0
                 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))
                 : Clock::duration::zero();
    started = false;  // a new rate starts a new schedule
}

void FramePacer::WaitForNextFrame() {
    if (period == Clock::duration::zero()) return;
    const Clock::time_point t = now();
    if (!started) {
        started = true;
        deadline = t + period;
    } else {
        deadline += period;
        // More than a frame behind (a stall, a dragged window): start afresh
        // from now rather than racing through the missed frames.
        if (t > deadline + period) deadline = t + period;
    }
    if (deadline > t) sleepUntil(deadline);
}

void FramePacer::ScheduleFromBegin() {
    if (period == Clock::duration::zero() || !hasBegun) return;
    started = true;
    deadline = lastBegin;  // the next wait adds the period
}

double FramePacer::BeginFrame() {
    const Clock::time_point t = now();
    const double seconds = hasBegun ? std::chrono::duration<double>(t - lastBegin).count() : 0.0;
    lastBegin = t;
    hasBegun = true;
    return seconds;
}

}  // namespace pawpath::platform
