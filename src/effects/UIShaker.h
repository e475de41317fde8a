// Swings an interface element about the screen axis, again and again: out to
// one angle, across to the other, back to rest, then a pause.
#pragma once

#include "platform/Component.h"
#include "platform/routine/RoutineHandle.h"

namespace pawpath {

class UIShaker : public platform::Component {
public:
    float preDelay = 0.0f;   // seconds before the first swing
    float duration = 0.0f;   // seconds of one swing, out, across and back
    float delay = 0.0f;      // seconds of rest between swings
    float fromAngle = 0.0f;  // degrees
    float toAngle = 0.0f;
    // Off: the element rests until ShakeOnce, with no routine kept waiting,
    // as a refused press needs on each of many tiles and buttons. Given at
    // construction, since an object that is shown enables the shaker at once.
    const bool swingOnEnable;

    explicit UIShaker(bool swingOnEnable = true) : swingOnEnable(swingOnEnable) {}

    void OnEnable() override;
    void Start() override;

    // Back to the values the element started with, swinging again. Does
    // nothing unless they were saved with a rest between swings.
    void Reset();
    void Pause() { running = false; }
    void Resume() { running = true; }
    // A quicker, sharper swing with no rest, from the next part of a swing on.
    void ShakeVibrate(float newDuration, float newFromAngle, float newToAngle);
    // A short "no": `swings` swings of `seconds` each out to -angle and across
    // to +angle, then rest at 0. A shake under way starts over; the endless
    // swinging, if on, is left alone.
    void ShakeOnce(float seconds, float angle, int swings);
    bool IsShaking() const { return shaking.IsRunning(); }

private:
    platform::Routine StartRotate();
    platform::Routine Shake(float seconds, float angle, int swings);
    // One part of a swing, from one angle to another in that many seconds.
    platform::Routine Turn(float start, float end, float rotateTime);
    void SetAngle(float degrees);

    float preDelayOrigin = 0.0f;
    float durationOrigin = 0.0f;
    float delayOrigin = 0.0f;
    float fromAngleOrigin = 0.0f;
    float toAngleOrigin = 0.0f;
    bool running = true;
    platform::RoutineHandle shaking;
};

}  // namespace pawpath
