/*
 * Coroutine tweens that drive a property frame by frame. Those that hold a TweenClaim take it
 * before they read the start value, and after each resume they leave if a newer claim has taken
 * the property over. A superseded tween therefore writes no end value and does not call its
 * callback, while one that runs out sets the exact end value first and calls back second.
 * ScaleBump and DeActive hold no claim, so their callers must keep them from clashing with other
 * writers. Objects are held by reference across frames and must outlive the routine.
 */
#include "effects/EffectControl.h"

#include <algorithm>
#include <cmath>

#include "effects/TweenClaim.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace pawpath {

using platform::GameObject;
using platform::NextFrame;
using platform::Routine;
using platform::Time;
using platform::Vector2;
using platform::Vector3;

namespace {

// A long frame can carry the ratio past 1; clamping keeps every tween from
// overshooting its end value.
float Clamp01(float r) { return std::clamp(r, 0.0f, 1.0f); }
// With a = 2, b = 6 and r = 1.25 this gives 6, where the unclamped sum would give 7.
float Interpolate(float a, float b, float r) { return a + (b - a) * Clamp01(r); }
Vector2 Interpolate(Vector2 a, Vector2 b, float r) { return Vector2::Lerp(a, b, Clamp01(r)); }
Vector3 Interpolate(Vector3 a, Vector3 b, float r) { return Vector3::Lerp(a, b, Clamp01(r)); }

const Time& TimeOf(const GameObject& obj) { return obj.GetScene().time; }

// A shake owns the position until it ends, and whichever way it ends the
// object stands where it stood before.
class ShakeClaim : public TweenClaim {
public:
    // The base claim is made before originalPos is read. An older shake on the same transform has
    // then already put the object back, so a jolted position is not recorded as the original one.
    explicit ShakeClaim(platform::Transform& t)
        : TweenClaim(&t, TweenClaim::Position), transform(t), originalPos(t.GetPosition()) {}
    ShakeClaim(const ShakeClaim&) = delete;
    ShakeClaim& operator=(const ShakeClaim&) = delete;
    ~ShakeClaim() override { PutBack(); }

    Vector3 Original() const { return originalPos; }
    // Works once. The end of the shake, a newer tween and the destructor can all get here, and a
    // late second call would overwrite what the newer tween has written since.
    void PutBack() {
        if (!armed) return;
        armed = false;
        transform.SetPosition(originalPos);
    }

protected:
    // Put back before the newer tween reads where the object is.
    void OnSuperseded() override { PutBack(); }

private:
    platform::Transform& transform;
    Vector3 originalPos;
    bool armed = true;
};

}  // namespace

Routine EffectControl::WaitForRealSeconds(float time) {
    if (time > 0.0f) co_await platform::WaitForRealSeconds{time};
}

Routine EffectControl::MoveLocal(GameObject& obj, Vector3 to, float duration, Callback0 fn) {
    TweenClaim claim(&obj.transform, TweenClaim::Position);
    if (duration > 0.0f) {
        const Time& time = TimeOf(obj);
        const Vector3 from = obj.transform.localPosition;
        float elapsed = 0.0f;
        // The clock moves after the write: with a duration of 0.2 and frames of 0.1 the ratios are
        // 0, 0.5 and 1, and the frame after that sets `to`. Hiding the object only ends the loop,
        // so the end value and the callback still follow.
        while (elapsed <= duration && obj.IsActiveSelf()) {
            obj.transform.localPosition = Interpolate(from, to, elapsed / duration);
            elapsed += time.deltaTime;
            co_await NextFrame{};
            if (claim.IsSuperseded()) co_return;
        }
    }
    obj.transform.localPosition = to;
    if (fn) fn();
}

Routine EffectControl::MoveLocalWaiter(GameObject& obj, Vector3 to, float duration, float time) {
    co_await platform::WaitForSeconds{time};
    // The delay drives nothing; the claim starts with the movement.
    TweenClaim claim(&obj.transform, TweenClaim::PositionX | TweenClaim::PositionZ);
    Vector3& p = obj.transform.localPosition;
    if (duration > 0.0f) {
        const Time& clock = TimeOf(obj);
        const Vector3 from = p;
        float elapsed = 0.0f;
        while (elapsed <= duration) {
            const Vector3 at = Interpolate(from, to, elapsed / duration);
            // y is read afresh through the reference at each step, so a tween that drives y
            // meanwhile is not undone.
            p = {at.x, p.y, at.z};
            elapsed += clock.deltaTime;
            co_await NextFrame{};
            if (claim.IsSuperseded()) co_return;
        }
    }
    p = {to.x, p.y, to.z};
}

// Sets a world position each frame, so a parent that moves meanwhile does not carry the object
// along. Unlike MoveLocal, it plays on when the object is hidden.
Routine EffectControl::Move(GameObject& obj, Vector3 to, float duration, Callback0 fn) {
    TweenClaim claim(&obj.transform, TweenClaim::Position);
    if (duration > 0.0f) {
        const Time& time = TimeOf(obj);
        const Vector3 from = obj.transform.GetPosition();
        float elapsed = 0.0f;
        while (elapsed <= duration) {
            obj.transform.SetPosition(Interpolate(from, to, elapsed / duration));
            elapsed += time.deltaTime;
            co_await NextFrame{};
            if (claim.IsSuperseded()) co_return;
        }
    }
    obj.transform.SetPosition(to);
    if (fn) fn();
}

Routine EffectControl::MoveLocalSpecial(GameObject& obj, Vector3 to, float duration) {
    // Claims y alone, so it can run beside MoveLocalWaiter, which claims x and z, and together
    // they make an arc.
    TweenClaim claim(&obj.transform, TweenClaim::PositionY);
    Vector3& p = obj.transform.localPosition;
    if (duration > 0.0f) {
        const Time& time = TimeOf(obj);
        const float fromY = p.y;
        float elapsed = 0.0f;
        while (elapsed <= duration) {
            p.y = Interpolate(fromY, to.y, elapsed / duration);
            elapsed += time.deltaTime;
            co_await NextFrame{};
            if (claim.IsSuperseded()) co_return;
        }
    }
    p.y = to.y;
}

Routine EffectControl::MoveAnchor(platform::RectTransform& rec, Vector2 to, float duration, Callback0 fn) {
    TweenClaim claim(&rec, TweenClaim::AnchoredPosition);
    if (duration > 0.0f) {
        const Time& time = rec.GetTime();
        const Vector2 from = rec.anchoredPosition;
        float elapsed = 0.0f;
        while (elapsed <= duration) {
            // With a duration of 0.2 and frames of 0.1 the ratios are 0.5, 1 and 1.5; the clamp in
            // Interpolate turns the last into 1.
            elapsed += time.deltaTime;
            rec.anchoredPosition = Interpolate(from, to, elapsed / duration);
            co_await NextFrame{};
            if (claim.IsSuperseded()) co_return;
        }
    }
    rec.anchoredPosition = to;
    if (fn) fn();
}

Routine EffectControl::Scale(platform::Transform& trans, Vector3 to, float duration, Callback0 fn) {
    TweenClaim claim(&trans, TweenClaim::Scale);
    if (duration > 0.0f) {
        const Time& time = TimeOf(trans.GetGameObject());
        const Vector3 from = trans.localScale;
        float elapsed = 0.0f;
        while (elapsed <= duration) {
            elapsed += time.deltaTime;
            // The ease falls again past 1, so the ratio is clamped before it.
            trans.localScale = Vector3::Lerp(from, to, quartEaseInOut(Clamp01(elapsed / duration)));
            co_await NextFrame{};
            if (claim.IsSuperseded()) co_return;
        }
    }
    trans.localScale = to;
    if (fn) fn();
}

Routine EffectControl::FadeOut(platform::Image& image, float duration, Callback0 fn) {
    TweenClaim claim(&image, TweenClaim::Alpha);
    if (duration > 0.0f) {
        const Time& time = image.GetTime();
        float elapsed = 0.0f;
        while (elapsed <= duration) {
            elapsed += time.deltaTime;
            // Read each step: a tint change elsewhere keeps its colour.
            image.color.a = Interpolate(1.0f, 0.0f, elapsed / duration);
            co_await NextFrame{};
            if (claim.IsSuperseded()) co_return;
        }
    }
    image.color.a = 0.0f;
    if (fn) fn();
}

Routine EffectControl::RotateLocalZ(GameObject& obj, Vector3 to, float duration) {
    TweenClaim claim(&obj.transform, TweenClaim::Rotation);
    if (duration > 0.0f) {
        const Time& time = TimeOf(obj);
        // All three angles travel to `to`, not z alone, so a caller that wants x and y kept must
        // pass their present values.
        const Vector3 from = obj.transform.localEulerAngles;
        float elapsed = 0.0f;
        while (elapsed <= duration) {
            elapsed += time.deltaTime;
            obj.transform.localEulerAngles = Interpolate(from, to, elapsed / duration);
            co_await NextFrame{};
            if (claim.IsSuperseded()) co_return;
        }
    }
    obj.transform.localEulerAngles = to;
}

Routine EffectControl::DeActive(GameObject& obj, float duration, Callback0 fn) {
    if (duration > 0.0f) co_await platform::WaitForSeconds{duration};
    // Switched off before the callback, so `fn` finds the object hidden and may show it again.
    obj.SetActive(false);
    if (fn) fn();
}

Routine EffectControl::StartShakeGO(GameObject& obj, float shakeRange, float duration) {
    ShakeClaim claim(obj.transform);
    const Time& time = TimeOf(obj);
    platform::Random& random = obj.GetScene().random;
    float shakeTimeCounter = 0.0f;
    // A duration of 0 or less skips the loop, and the object is not jolted at all.
    while (shakeTimeCounter < duration) {
        shakeTimeCounter += time.unscaledDeltaTime;
        const float x = RandomShakeRange(random, shakeRange);
        const float y = RandomShakeRange(random, shakeRange);
        const float z = RandomShakeRange(random, shakeRange);
        // Each jolt is measured from the original place, not from the last jolt, so the offsets do
        // not add up: a range of 0.1 stays within 0.1 on each axis.
        obj.transform.SetPosition(claim.Original() + Vector3{x, y, z});
        co_await NextFrame{};
        // Nothing to restore here: the claim put the object back when it was superseded.
        if (claim.IsSuperseded()) co_return;
    }
    claim.PutBack();
}

Routine EffectControl::ScaleBump(platform::Transform& trans, Vector3 from, Vector3 to, float seconds) {
    const Time& time = TimeOf(trans.GetGameObject());
    float elapsed = 0.0f;
    // With 0.07 seconds and frames of 0.03 the ratios are 0, 0.43 and 0.86. At 0 seconds the loop
    // is skipped, which also avoids the division, and the scale stays untouched.
    while (elapsed < seconds) {
        trans.localScale = Vector3::Lerp(from, to, elapsed / seconds);
        elapsed += time.unscaledDeltaTime;
        co_await NextFrame{};
    }
}

float EffectControl::quartEaseInOut(float time) {
    const float t = 2.0f * time;
    if (t < 1.0f) return t * (t * (t * (t * 0.5f)));
    const float u = t - 2.0f;
    return -0.5f * (u * u * u * u - 2.0f);
}

float EffectControl::RandomShakeRange(platform::Random& random, float range) {
    // The sign is dropped so that the lower bound cannot exceed the upper one: -0.2 and 0.2 both
    // give -0.2 to 0.2.
    const float r = std::fabs(range);
    return random.Range(-r, r);
}

}  // namespace pawpath
