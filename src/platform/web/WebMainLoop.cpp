#include "platform/web/WebMainLoop.h"

#include <emscripten.h>

#include <utility>

namespace pawpath::platform {

namespace {

std::function<bool()>& Frame() {
    static std::function<bool()> frame;
    return frame;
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

}  // namespace pawpath::platform
