// Turns SDL's events into the engine's: mouse and touch as pointers, Escape
// and the phone back key as the back key, focus and background changes as
// application events, and a closed window as the end of the run.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/PointerEvent.h"

namespace pawpath::platform {

class Input;
class Scene;
class SdlDisplay;

class SdlEventPump {
public:
    struct Result {
        bool quit = false;      // the window was closed or the system asked us to end
        bool exposed = false;   // the window's content was lost or resized: draw again
        // The window took a new size (the player drags its edge): the frames
        // that follow are paced, so a drag costs a layout a frame, not one an event.
        bool resized = false;
    };

    explicit SdlEventPump(SdlDisplay& display);

    // Drains SDL's queue into the scene, before the scene's frame.
    Result Pump(Scene& scene);
    // Sleeps until an event is queued or `seconds` have passed; true when
    // there is an event to pump.
    static bool WaitForEvent(double seconds);
    // One event; Pump calls it for each, tests call it directly.
    void Translate(const SDL_Event& event, Scene& scene, Result& result);
    // Arrows, Tab, Enter and Space: the keys of keyboard play.
    static void TranslateKey(const SDL_Keysym& key, Input& input);
    // Sends a mouse move held back for coalescing; Pump calls it at the end.
    void Flush(Scene& scene);

private:
    struct Finger {
        SDL_FingerID id = 0;
        int pointerId = 0;
    };
    Vector2 MousePixels(int x, int y) const;
    int PointerIdFor(SDL_FingerID finger, bool create);
    void ReleaseFinger(SDL_FingerID finger);

    SdlDisplay& display;
    std::vector<Finger> fingers;
    bool hasPendingMove = false;
    Vector2 pendingMove;
    bool inBackground = false;
};

}  // namespace pawpath::platform
