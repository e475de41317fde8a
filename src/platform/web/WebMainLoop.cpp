#include "platform/web/WebMainLoop.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace pawpath::platform {

namespace {

std::function<bool()>& Frame() {
    static std::function<bool()> frame;
    return frame;
}

struct SleepState {
    bool sleeping = false;
    std::intptr_t number = 0;  // which sleep a timer was set for
};

SleepState& Sleeping() {
    static SleepState state;
    return state;
}

void WakeFromTimer(void* number) {
    // A timer left from a sleep an input event already ended wakes nothing.
    if (reinterpret_cast<std::intptr_t>(number) == Sleeping().number) WebMainLoop::Wake();
}

void RunOneFrame() {
    if (Frame() && !Frame()()) {
        emscripten_cancel_main_loop();
        Frame() = nullptr;
    }
}

}  // namespace

void WebMainLoop::Run(std::function<bool()> frame) {
    Frame() = std::move(frame);
    // 0 frames a second: the browser's own animation frames, which follow the
    // screen's rate and stop while the page is hidden. Simulating an endless
    // loop leaves the caller's stack as it is, so main's scene lives on.
    emscripten_set_main_loop(RunOneFrame, 0, 1);
    __builtin_unreachable();
}

void WebMainLoop::Sleep(double seconds) {
    SleepState& state = Sleeping();
    state.sleeping = true;
    ++state.number;
    emscripten_pause_main_loop();
    if (std::isfinite(seconds)) {
        // setTimeout's own limit is 2^31 ms; a day is plenty for a wake that
        // finds nothing due and sleeps again.
        constexpr double kLongest = 86400.0;
        const int ms = static_cast<int>(std::ceil(std::clamp(seconds, 0.0, kLongest) * 1000.0));
        emscripten_async_call(WakeFromTimer, reinterpret_cast<void*>(state.number), ms);
    }
}

void WebMainLoop::Wake() {
    SleepState& state = Sleeping();
    if (!state.sleeping) return;
    state.sleeping = false;
    emscripten_resume_main_loop();
}

}  // namespace pawpath::platform
