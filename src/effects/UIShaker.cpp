#include "effects/UIShaker.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/routine/RoutineWaits.h"

namespace pawpath {

using platform::Routine;

void UIShaker::OnEnable() {
    SetAngle(0.0f);
    if (swingOnEnable) StartCoroutine(StartRotate());
}

void UIShaker::ShakeOnce(float seconds, float angle, int swings) {
    if (!IsActiveAndEnabled()) return;
    shaking.Stop();
    shaking = StartCoroutine(Shake(seconds, angle, swings));
}

Routine UIShaker::Shake(float seconds, float angle, int swings) {
    for (int k = 0; k < swings; ++k) {
        // Out, across and home as one swing of the endless kind, each a
        // little smaller, so the shake settles rather than stops.
        const float a = angle * static_cast<float>(swings - k) / static_cast<float>(swings);
        co_await Turn(0.0f, -a, seconds * 0.25f);
        co_await Turn(-a, a, seconds * 0.5f);
        co_await Turn(a, 0.0f, seconds * 0.25f);
    }
    SetAngle(0.0f);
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
            // Out to fromAngle in a quarter, across to toAngle in a half,
            // home in a quarter; each part reads the fields as it begins.
            co_await Turn(0.0f, fromAngle, duration * 0.25f);
            co_await Turn(fromAngle, toAngle, duration * 0.5f);
            co_await Turn(toAngle, 0.0f, duration * 0.25f);
        }
        co_await platform::WaitForSeconds{delay};
    }
}

Routine UIShaker::Turn(float start, float end, float rotateTime) {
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
