// Input for one frame: pointer events and the back key queued by the backend,
// dispatched to hit areas at the start of the frame (interface above world).
#pragma once

#include <vector>

#include "platform/PointerEvent.h"

namespace pawpath::platform {

class Scene;

class Input {
public:
    // Backend side: queue what happened since the last frame.
    void QueuePointer(PointerPhase phase, Vector2 screenPosition, int pointerId = 0);
    void QueueBackKey();

    // Game side: the back key (Escape, the phone back key) went down this frame.
    bool GetBackKeyDown() const { return backKeyDown; }
    // The primary pointer button was released this frame.
    bool GetPointerUp() const { return pointerUp; }

    // Delivers the events queued since the last frame.
    void ProcessFrame(Scene& scene);

private:
    std::vector<PointerEvent> queued;
    std::vector<PointerEvent> frameEvents;
    int queuedBackKeys = 0;
    bool backKeyDown = false;
    bool pointerUp = false;
};

}  // namespace pawpath::platform
