#include "platform/Input.h"

namespace pawpath::platform {

void Input::QueuePointer(PointerPhase phase, Vector2 screenPosition, int pointerId) {
    PointerEvent e;
    e.phase = phase;
    e.pointerId = pointerId;
    e.screenPosition = screenPosition;
    queued.push_back(e);
}

void Input::QueueBackKey() { ++queuedBackKeys; }

void Input::ProcessFrame(Scene&) {
    frameEvents.swap(queued);
    queued.clear();
    backKeyDown = queuedBackKeys > 0;
    queuedBackKeys = 0;
    pointerUp = false;
    for (const PointerEvent& e : frameEvents) {
        if (e.phase == PointerPhase::Up && e.pointerId == 0) pointerUp = true;
    }
    // Hit testing of world and interface objects is delivered here.
}

}  // namespace pawpath::platform
