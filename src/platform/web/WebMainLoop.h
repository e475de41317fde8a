// The browser's frame callback as the game's loop: the browser calls one frame
// at a time and the program may never block, so the loop is handed over.
#pragma once

#include <functional>

namespace pawpath::platform {

class WebMainLoop {
public:
    // Calls `frame` once per animation frame until it returns false; does not
    // return to its caller, whose locals stay alive for the frames.
    [[noreturn]] static void Run(std::function<bool()> frame);

    // Stops the frames until Wake, or until `seconds` have passed (none when
    // not finite): an idle page asks the browser for no animation frames.
    static void Sleep(double seconds);
    // The frames again from the next animation frame; nothing when awake.
    static void Wake();
};

}  // namespace pawpath::platform
