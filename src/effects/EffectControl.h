// Tweens: routines that move, scale, turn or fade one property of an object
// over time. Each is returned unstarted; the caller starts it on a host of
// its own, and it stops when that host does.
#pragma once

#include <functional>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/routine/Routine.h"

namespace pawpath::platform {
class GameObject;
class Image;
class Random;
class RectTransform;
class Transform;
}  // namespace pawpath::platform

namespace pawpath {

class EffectControl {
public:
    // Called when a tween reaches its end; may be empty.
    using Callback0 = std::function<void()>;

    // Ends after `time` seconds of real time, so it runs on through a pause.
    static platform::Routine WaitForRealSeconds(float time);

    // Position tweens write the start value in their first frame and the end
    // value in the frame after the time is up. A duration of 0 or less jumps
    // to the end at once.
    // Local position; an object that is or becomes hidden jumps to `to`.
    static platform::Routine MoveLocal(platform::GameObject& obj, platform::Vector3 to, float duration,
                                       Callback0 fn = {});
    // Local x and z after `time` seconds of scaled time; y stays whatever it is.
    static platform::Routine MoveLocalWaiter(platform::GameObject& obj, platform::Vector3 to, float duration,
                                             float time);
    static platform::Routine Move(platform::GameObject& obj, platform::Vector3 to, float duration,
                                  Callback0 fn = {});
    // Local y only; x and z stay whatever they are.
    static platform::Routine MoveLocalSpecial(platform::GameObject& obj, platform::Vector3 to, float duration);

    // These advance the clock before they write, so the first frame already
    // shows movement; each ends exactly on its end value.
    static platform::Routine MoveAnchor(platform::RectTransform& rec, platform::Vector2 to, float duration,
                                        Callback0 fn = {});
    // Local scale along the quartic ease.
    static platform::Routine Scale(platform::Transform& trans, platform::Vector3 to, float duration,
                                   Callback0 fn = {});
    // Alpha from 1 down to 0, whatever the image had before.
    static platform::Routine FadeOut(platform::Image& image, float duration, Callback0 fn = {});
    // Each Euler angle on its own, by plain numbers: 350 to 10 passes through 180.
    static platform::Routine RotateLocalZ(platform::GameObject& obj, platform::Vector3 to, float duration);

    // One half of a button's press bump: local scale straight from `from`
    // toward `to` over `seconds` of unscaled time, so it bumps on a paused
    // game too. Each frame is written before the clock moves on, so the
    // first shows `from`; it stops short of `to`, which the caller settles.
    static platform::Routine ScaleBump(platform::Transform& trans, platform::Vector3 from, platform::Vector3 to,
                                       float seconds);

    // Hides the object after `duration` seconds of scaled time.
    static platform::Routine DeActive(platform::GameObject& obj, float duration, Callback0 fn = {});

    // Jolts the world position by up to `shakeRange` on each axis for
    // `duration` seconds of unscaled time (it shakes during a pause too),
    // then puts the object back. Stopped early, it puts the object back too.
    static platform::Routine StartShakeGO(platform::GameObject& obj, float shakeRange, float duration);

    // 0 to 1 over 0 to 1, slow at both ends. Not clamped: past 1 it falls again.
    static float quartEaseInOut(float time);

private:
    static float RandomShakeRange(platform::Random& random, float range);
};

}  // namespace pawpath
