/*
 * Runs the EffectControl routines on a small scene and checks what they write, when they end and
 * how often they call back. A TweenScene has one object to be driven and another that hosts the
 * routines, so the tests can hide either alone. AllTweens puts eight tweens behind one interface,
 * and the tests of long frames, zero durations and hidden hosts run over that table; the rest look
 * at one routine each. TweenClaim's count is shared by the whole program, so a claim left behind
 * by one case would show in the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "effects/EffectControl.h"
#include "effects/TweenClaim.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace pawpath;
using namespace pawpath::platform;

namespace {

// Adds nothing to Component: it is there to start routines and to stop them when its object is
// hidden.
struct Host : Component {};

// A host for the routines and, apart from it, the object they drive, with
// the interface parts that the anchor and fade tweens need.
struct TweenScene {
    TweenScene() {
        GameObject& canvas = scene.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        target = &scene.CreateObject("target", &canvas);
        rect = &target->AddComponent<RectTransform>();
        image = &target->AddComponent<Image>();
        host = &scene.CreateObject("host").AddComponent<Host>();
    }
    void Frames(int n, double seconds) {
        for (int i = 0; i < n; ++i) scene.Step(seconds);
    }

    Scene scene;
    // These pointers refer to parts of objects that the scene above created, so they must not be
    // used after it is gone.
    GameObject* target = nullptr;
    RectTransform* rect = nullptr;
    Image* image = nullptr;
    Host* host = nullptr;
};

// One tween, seen through one number of the property it drives.
struct TweenCase {
    const char* name;
    // Makes the routine without starting it; the test hands it to the host. Tweens that take no
    // callback leave the argument unused.
    std::function<Routine(TweenScene&, float duration, EffectControl::Callback0)> make;
    std::function<float(TweenScene&)> read;
    std::function<void(TweenScene&, float)> write;
    float end;
    // False where the tween takes no callback, and then the tests expect a count of 0.
    bool callsBack;
};

std::vector<TweenCase> AllTweens() {
    using EC = EffectControl;
    // Each row reads and writes the one number its tween drives: y for MoveLocalSpecial, z for
    // RotateLocalZ, alpha for FadeOut, x for the rest. Move reads the world position but writes
    // the local one, which works because the parent canvas stands at the origin. The waiter gets a
    // delay of 0 so that it keeps pace with the others.
    return {
        {"MoveLocal", [](TweenScene& s, float d, EC::Callback0 fn) { return EC::MoveLocal(*s.target, {3, 0, 0}, d, fn); },
         [](TweenScene& s) { return s.target->transform.localPosition.x; },
         [](TweenScene& s, float v) { s.target->transform.localPosition.x = v; }, 3.0f, true},
        {"Move", [](TweenScene& s, float d, EC::Callback0 fn) { return EC::Move(*s.target, {3, 0, 0}, d, fn); },
         [](TweenScene& s) { return s.target->transform.GetPosition().x; },
         [](TweenScene& s, float v) { s.target->transform.localPosition.x = v; }, 3.0f, true},
        {"MoveLocalWaiter", [](TweenScene& s, float d, EC::Callback0) { return EC::MoveLocalWaiter(*s.target, {3, 0, 0}, d, 0.0f); },
         [](TweenScene& s) { return s.target->transform.localPosition.x; },
         [](TweenScene& s, float v) { s.target->transform.localPosition.x = v; }, 3.0f, false},
        {"MoveLocalSpecial", [](TweenScene& s, float d, EC::Callback0) { return EC::MoveLocalSpecial(*s.target, {0, 3, 0}, d); },
         [](TweenScene& s) { return s.target->transform.localPosition.y; },
         [](TweenScene& s, float v) { s.target->transform.localPosition.y = v; }, 3.0f, false},
        {"MoveAnchor", [](TweenScene& s, float d, EC::Callback0 fn) { return EC::MoveAnchor(*s.rect, {3, 0}, d, fn); },
         [](TweenScene& s) { return s.rect->anchoredPosition.x; },
         [](TweenScene& s, float v) { s.rect->anchoredPosition.x = v; }, 3.0f, true},
        {"Scale", [](TweenScene& s, float d, EC::Callback0 fn) { return EC::Scale(s.target->transform, {3, 3, 3}, d, fn); },
         [](TweenScene& s) { return s.target->transform.localScale.x; },
         [](TweenScene& s, float v) { s.target->transform.localScale.x = v; }, 3.0f, true},
        {"FadeOut", [](TweenScene& s, float d, EC::Callback0 fn) { return EC::FadeOut(*s.image, d, fn); },
         [](TweenScene& s) { return s.image->color.a; },
         [](TweenScene& s, float v) { s.image->color.a = v; }, 0.0f, true},
        {"RotateLocalZ", [](TweenScene& s, float d, EC::Callback0) { return EC::RotateLocalZ(*s.target, {0, 0, 3}, d); },
         [](TweenScene& s) { return s.target->transform.localEulerAngles.z; },
         [](TweenScene& s, float v) { s.target->transform.localEulerAngles.z = v; }, 3.0f, false},
    };
}

}  // namespace

TEST(EffectControl, QuartEaseInOutFollowsItsCurveUnclamped) {
    const struct {
        // Below one half the curve is 8t^4, so 0.25 gives 8 / 256 = 0.03125; above it is 1 - 8(1 -
        // t)^4. It is not held at 1: 1.5 gives 1 - 8 / 16 = 0.5, so a caller that passes a ratio
        // beyond 1 gets a value that runs back.
        float time, value;
    } cases[] = {{0.0f, 0.0f},  {0.25f, 0.03125f}, {0.5f, 0.5f}, {0.75f, 0.96875f},
                 {1.0f, 1.0f},  {1.1f, 0.9992f},   {1.5f, 0.5f}};
    for (const auto& c : cases) EXPECT_NEAR(EffectControl::quartEaseInOut(c.time), c.value, 1e-6f) << c.time;
}

// A stall of a third of a second carries the ratio well past 1: each tween
// must still land on its end value, and call back exactly once.
TEST(EffectControl, EveryTweenEndsOnItsTargetAfterLongFrames) {
    for (const TweenCase& c : AllTweens()) {
        SCOPED_TRACE(c.name);
        TweenScene s;
        // A start other than 0 or 1 keeps the fade from passing merely because the image already
        // had its end value.
        s.image->color.a = 0.4f;
        s.scene.Step(1.0 / 3.0);  // the first step reads this frame's time
        int calls = 0;
        const RoutineHandle h = s.host->StartCoroutine(c.make(s, 0.5f, [&] { ++calls; }));
        // Frames of 1/3 s over 0.5 s make the ratio 0.67 and then 1.33. There quartEaseInOut gives
        // about 0.90, so a move to 3 that trusted it would stop near 2.70.
        s.Frames(6, 1.0 / 3.0);
        EXPECT_FALSE(h.IsRunning());
        EXPECT_FLOAT_EQ(c.read(s), c.end);
        EXPECT_EQ(calls, c.callsBack ? 1 : 0);
        // Each scene in the loop must give back its claims, or the count would carry over into the
        // next case.
        EXPECT_EQ(TweenClaim::HeldCount(), 0u) << "an ended tween still claims its property";
    }
}

TEST(EffectControl, DurationOfZeroOrLessJumpsToTheEnd) {
    // Zero would divide by zero in a ratio of time to duration, and a negative length would make
    // that ratio negative. Both must go straight to the end value and still call back once.
    for (const float duration : {0.0f, -1.0f}) {
        for (const TweenCase& c : AllTweens()) {
            SCOPED_TRACE(std::string(c.name) + " over " + std::to_string(duration));
            TweenScene s;
            s.scene.Step(1.0 / 60.0);
            int calls = 0;
            s.host->StartCoroutine(c.make(s, duration, [&] { ++calls; }));
            s.Frames(1, 1.0 / 60.0);  // the waiter's delay of 0 still lasts a frame
            EXPECT_FLOAT_EQ(c.read(s), c.end);
            EXPECT_EQ(calls, c.callsBack ? 1 : 0);
        }
    }
}

TEST(EffectControl, TweenWhoseHostIsHiddenWritesNothingMore) {
    for (const TweenCase& c : AllTweens()) {
        SCOPED_TRACE(c.name);
        TweenScene s;
        s.scene.Step(1.0 / 60.0);
        int calls = 0;
        s.host->StartCoroutine(c.make(s, 1.0f, [&] { ++calls; }));
        s.Frames(10, 1.0 / 60.0);
        // Without this a tween that was already finished would pass the rest of the test for the
        // wrong reason.
        ASSERT_NE(c.read(s), c.end) << "the tween should be under way";
        s.host->GetGameObject().SetActive(false);
        // The tweens here run between their start and end values and would not write -7
        // themselves. It must outlast two more seconds, twice the tween's length, though the
        // target itself is still shown.
        c.write(s, -7.0f);
        s.Frames(120, 1.0 / 60.0);
        EXPECT_FLOAT_EQ(c.read(s), -7.0f);
        EXPECT_EQ(calls, 0);
    }
}

TEST(EffectControl, MovementTweensShowTheStartValueInTheirFirstFrame) {
    TweenScene s;
    s.target->transform.localPosition = {1, 2, 3};
    s.scene.Step(1.0 / 60.0);
    s.host->StartCoroutine(EffectControl::MoveLocal(*s.target, {5, 5, 5}, 1.0f));
    // No step lies between the start and this check: StartCoroutine runs the routine up to its
    // first wait, so what it wrote by then can be read at once.
    EXPECT_EQ(s.target->transform.localPosition, (Vector3{1, 2, 3}));
    // Scale advances first: its first frame has moved already.
    s.host->StartCoroutine(EffectControl::Scale(s.target->transform, {2, 2, 2}, 1.0f));
    EXPECT_GT(s.target->transform.localScale.x, 1.0f);
}

TEST(EffectControl, WaiterAndSpecialKeepToTheirOwnAxes) {
    TweenScene s;
    s.target->transform.localPosition = {1, 2, 3};
    s.scene.Step(1.0 / 60.0);
    // They share no axis, so neither stops the other.
    s.host->StartCoroutine(EffectControl::MoveLocalWaiter(*s.target, {10, 20, 30}, 0.5f, 0.2f));
    s.host->StartCoroutine(EffectControl::MoveLocalSpecial(*s.target, {40, 50, 60}, 0.5f));
    // 1.5 seconds cover the waiter's delay of 0.2 and its move of 0.5.
    s.Frames(90, 1.0 / 60.0);
    // x and z come from the waiter and y from the special move. The waiter's 20 and the special
    // move's 40 and 60 must not show up anywhere.
    EXPECT_EQ(s.target->transform.localPosition, (Vector3{10, 50, 30}));
}

TEST(EffectControl, MoveLocalOnAHiddenObjectJumpsAndCallsBackAtOnce) {
    TweenScene s;
    s.target->SetActive(false);
    int calls = 0;
    s.host->StartCoroutine(EffectControl::MoveLocal(*s.target, {4, 5, 6}, 1.0f, [&] { ++calls; }));
    // Checked without a step in between: on a hidden object the move must be over, callback
    // included, before StartCoroutine returns.
    EXPECT_EQ(s.target->transform.localPosition, (Vector3{4, 5, 6}));
    EXPECT_EQ(calls, 1);
}

TEST(EffectControl, NewTweenOnTheSamePropertyStopsTheOldOne) {
    TweenScene s;
    s.scene.Step(1.0 / 60.0);
    int oldCalls = 0;
    int newCalls = 0;
    const RoutineHandle old =
        s.host->StartCoroutine(EffectControl::Scale(s.target->transform, {5, 5, 5}, 1.0f, [&] { ++oldCalls; }));
    // Twenty frames bring the old tween a third of the way, so the new one takes over from a scale
    // in between.
    s.Frames(20, 1.0 / 60.0);
    const RoutineHandle newer =
        s.host->StartCoroutine(EffectControl::Scale(s.target->transform, {0.5f, 0.5f, 0.5f}, 0.25f, [&] { ++newCalls; }));
    // A position tween on the same object drives another property and runs on.
    s.host->StartCoroutine(EffectControl::MoveLocal(*s.target, {1, 0, 0}, 0.1f));
    // Two seconds reach past the time when the old tween would have ended. Had it gone on, it
    // would have left the scale at 5 and called back.
    s.Frames(120, 1.0 / 60.0);
    EXPECT_FALSE(old.IsRunning());
    EXPECT_EQ(s.target->transform.localScale, (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(s.target->transform.localPosition, (Vector3{1, 0, 0}));
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(newCalls, 1);
    (void)newer;
}

TEST(EffectControl, ShakeRunsOnUnscaledTimeStaysInRangeAndPutsTheObjectBack) {
    TweenScene s;
    s.target->transform.localPosition = {2, 3, 0};
    s.scene.time.timeScale = 0.0f;  // a pause does not stop a shake
    s.scene.Step(1.0 / 60.0);
    // The amount is negative here, and the jolts must still stay within 0.5 to either side of the
    // start.
    const RoutineHandle h = s.host->StartCoroutine(EffectControl::StartShakeGO(*s.target, -0.5f, 0.5f));
    bool moved = false;
    // Twenty frames are a third of a second, so the whole loop falls inside the shake's half
    // second.
    for (int i = 0; i < 20; ++i) {
        s.scene.Step(1.0 / 60.0);
        const Vector3 p = s.target->transform.GetPosition();
        EXPECT_LE(std::fabs(p.x - 2.0f), 0.5f);
        EXPECT_LE(std::fabs(p.y - 3.0f), 0.5f);
        // One jolt away from the start is enough; a single frame could land on it by chance.
        moved = moved || !(p == Vector3{2, 3, 0});
    }
    EXPECT_TRUE(moved);
    // Forty frames in all are past the half second, so the shake has ended and put the object back
    // by itself.
    s.Frames(20, 1.0 / 60.0);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(s.target->transform.GetPosition(), (Vector3{2, 3, 0}));
}

TEST(EffectControl, ShakeCutShortPutsTheObjectBack) {
    const struct {
        const char* name;
        std::function<void(TweenScene&, RoutineHandle&)> cut;
        // Claims held right after the cut: none when the shake just stops, one when a move has
        // taken the position over.
        std::size_t claimsLeft;
    } cases[] = {
        {"host hidden", [](TweenScene& s, RoutineHandle&) { s.host->GetGameObject().SetActive(false); }, 0},
        {"stopped by its handle", [](TweenScene&, RoutineHandle& h) { h.Stop(); }, 0},
        // The move starts from where the object stood, not from a jolt.
        {"a move takes over", [](TweenScene& s, RoutineHandle&) {
             s.host->StartCoroutine(EffectControl::MoveLocal(*s.target, {8, 3, 0}, 1.0f));
         }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TweenScene s;
        s.target->transform.localPosition = {2, 3, 0};
        s.scene.Step(1.0 / 60.0);
        RoutineHandle h = s.host->StartCoroutine(EffectControl::StartShakeGO(*s.target, 0.5f, 5.0f));
        // Five frames into a shake of five seconds, so the cut comes while the object is being
        // thrown about.
        s.Frames(5, 1.0 / 60.0);
        c.cut(s, h);
        // Read without another step, so the old position has to be restored by the act of stopping
        // and not by a later frame.
        EXPECT_EQ(s.target->transform.GetPosition(), (Vector3{2, 3, 0}));
        EXPECT_EQ(TweenClaim::HeldCount(), c.claimsLeft);
    }
}

TEST(EffectControl, ShakeOfNoLengthLeavesTheObjectWhereItWas) {
    TweenScene s;
    s.target->transform.localPosition = {2, 3, 0};
    const RoutineHandle h = s.host->StartCoroutine(EffectControl::StartShakeGO(*s.target, 1.0f, 0.0f));
    // With no length the routine finishes inside StartCoroutine, and it must not leave a first
    // jolt behind.
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(s.target->transform.GetPosition(), (Vector3{2, 3, 0}));
}

TEST(EffectControl, FadeOutStartsFromFullWhateverTheImageHad) {
    TweenScene s;
    s.image->color = {0.2f, 0.4f, 0.6f, 0.5f};
    s.scene.Step(1.0 / 60.0);
    s.host->StartCoroutine(EffectControl::FadeOut(*s.image, 1.0f));
    // The image had alpha 0.5, so a value above 0.95 shows that the fade set it to full before the
    // first step down.
    EXPECT_GT(s.image->color.a, 0.95f);
    float last = s.image->color.a;
    // Seventy frames outlast the one-second fade, and alpha must not rise in any of them.
    for (int i = 0; i < 70; ++i) {
        s.scene.Step(1.0 / 60.0);
        EXPECT_LE(s.image->color.a, last);
        last = s.image->color.a;
    }
    // The fade may change alpha alone; red, green and blue keep their values.
    EXPECT_EQ(s.image->color, (Color{0.2f, 0.4f, 0.6f, 0.0f}));
}

TEST(EffectControl, RotateLocalZTurnsByPlainNumbers) {
    TweenScene s;
    s.target->transform.localEulerAngles = {0, 0, 350};
    s.scene.Step(0.1);
    s.host->StartCoroutine(EffectControl::RotateLocalZ(*s.target, {0, 0, 10}, 1.0f));
    bool passed180 = false;
    for (int i = 0; i < 12; ++i) {
        const float z = s.target->transform.localEulerAngles.z;
        // From 350 to 10 as plain numbers the angle goes down through 180, the long way round. A
        // turn by the shortest arc would cross 0 and miss this band, which is wide because the
        // frames are a tenth of a second.
        passed180 = passed180 || (z > 150.0f && z < 210.0f);
        s.scene.Step(0.1);
    }
    EXPECT_TRUE(passed180);
    EXPECT_FLOAT_EQ(s.target->transform.localEulerAngles.z, 10.0f);
}

TEST(EffectControl, WaitForRealSecondsRunsThroughAPause) {
    TweenScene s;
    s.scene.time.timeScale = 0.0f;
    // A wait of zero or less ends inside StartCoroutine and does not cost a frame.
    EXPECT_FALSE(s.host->StartCoroutine(EffectControl::WaitForRealSeconds(0.0f)).IsRunning());
    EXPECT_FALSE(s.host->StartCoroutine(EffectControl::WaitForRealSeconds(-1.0f)).IsRunning());
    const RoutineHandle h = s.host->StartCoroutine(EffectControl::WaitForRealSeconds(0.5f));
    // Half a second is 30 frames: the wait must still hold after 29 and be over after one more,
    // although the time scale is 0.
    s.Frames(29, 1.0 / 60.0);
    EXPECT_TRUE(h.IsRunning());
    s.Frames(1, 1.0 / 60.0);
    EXPECT_FALSE(h.IsRunning());
}

TEST(EffectControl, DeActiveHidesAfterScaledSeconds) {
    TweenScene s;
    int calls = 0;
    // The host starts the routine and the target gets hidden, so hiding it does not stop the
    // routine before its callback.
    s.host->StartCoroutine(EffectControl::DeActive(*s.target, 0.5f, [&] { ++calls; }));
    s.Frames(29, 1.0 / 60.0);
    EXPECT_TRUE(s.target->IsActiveSelf());
    s.Frames(1, 1.0 / 60.0);
    EXPECT_FALSE(s.target->IsActiveSelf());
    EXPECT_EQ(calls, 1);
}
