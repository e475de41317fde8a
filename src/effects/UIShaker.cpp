#include "effects/UIShaker.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/routine/RoutineWaits.h"

namespace pawpath {

using platform::Routine;

void UIShaker::OnEnable() {
    SetAngle(0.0f);
    StartCoroutine(StartRotate());
}

void UIShaker::Start() {
    if (duration == 0.0f) return;
    preDelayOrigin = preDelay;
    durationOrigin = duration;
    delayOrigin = delay;
    fromAngleOrigin = fromAngle;
    toAngleOrigin = toAngle;
}

void UIShaker::Reset() {
    if (delayOrigin == 0.0f) return;
    running = true;
    preDelay = preDelayOrigin;
    duration = durationOrigin;
    delay = delayOrigin;
    fromAngle = fromAngleOrigin;
    toAngle = toAngleOrigin;
}

void UIShaker::ShakeVibrate(float newDuration, float newFromAngle, float newToAngle) {
    duration = newDuration;
    fromAngle = newFromAngle;
    toAngle = newToAngle;
    delay = 0.0f;
}

Routine UIShaker::StartRotate() {
    if (preDelay > 0.0f) co_await platform::WaitForSeconds{preDelay};
    for (;;) {
        // A wait of 0 still lasts a frame, so a paused shaker looks again
        // every frame without spinning inside one.
        if (running) {
            co_await Turn(0);
            co_await Turn(1);
            co_await Turn(2);
        }
        co_await platform::WaitForSeconds{delay};
    }
}

Routine UIShaker::Turn(int part) {
    // Out to fromAngle in a quarter, across to toAngle in a half, home in a quarter.
    const float share = part == 1 ? 0.5f : 0.25f;
    const float start = part == 0 ? 0.0f : part == 1 ? fromAngle : toAngle;
    const float end = part == 0 ? fromAngle : part == 1 ? toAngle : 0.0f;
    const float rotateTime = duration * share;
    float timeCounter = 0.0f;
    while (timeCounter < rotateTime) {
        timeCounter += GetTime().deltaTime;
        SetAngle(start + (end - start) * std::min(1.0f, timeCounter / rotateTime));
        co_await platform::NextFrame{};
    }
}

void UIShaker::SetAngle(float degrees) {
    // The angle is the element's turn on the screen, whatever its parents' turn.
    const platform::Transform* parent = GetTransform().GetParent();
    const float parentTurn = parent ? parent->GetWorldRotationZ() : 0.0f;
    GetTransform().localEulerAngles = {0.0f, 0.0f, degrees - parentTurn};
}

}  // namespace pawpath
