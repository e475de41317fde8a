/*
 * Drives the interface effects through a headless scene: buttons that bump when tapped, shakes,
 * spreads, pulses, fades and spins. The tests set a component's fields, feed it pointer input or
 * direct calls, step frames, and read the transform or image colour afterwards. Effects that start
 * by themselves when shown are set up on an inactive object, so that they begin with the test's
 * values. Several tests stop game time or hide an object half-way, because an effect must neither
 * hang nor leave its object at a wrong size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "effects/FaderControl.h"
#include "effects/OnClickButton.h"
#include "effects/OnClickCanvasButton.h"
#include "effects/RotateY.h"
#include "effects/ScaleInOut.h"
#include "effects/SetScaleDisable.h"
#include "effects/UIShaker.h"
#include "effects/UISpread.h"
#include "platform/HitBox.h"
#include "platform/headless/HeadlessHarness.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/MainAudio.h"

using namespace pawpath;
using namespace pawpath::platform;

namespace {

// Half of 1280 x 720, so it is the centre only in scenes that set that screen size, as its users
// here do.
constexpr Vector2 kMiddle{640, 360};

// A 1280 x 720 screen with a sound player and a canvas holding one button in
// the middle of the screen.
struct CanvasScene {
    // The audio object stays inactive until its clip list is filled, so MainAudio already has the
    // click sound when it is first enabled. The action added last captures this, so a CanvasScene
    // must not be copied or moved.
    CanvasScene() {
        h.screen.SetSize(1280, 720);
        GameObject& audioObject = h.scene.CreateObject("audio");
        audioObject.SetActive(false);
        audio = &audioObject.AddComponent<MainAudio>();
        audio->listInputAudio.push_back({TypeAudio::SoundClick, h.audio.RegisterClip("click", 0.1)});
        audioObject.SetActive(true);

        canvas = &h.scene.CreateObject("canvas");
        canvas->AddComponent<Canvas>();
        button = &h.scene.CreateObject("button", canvas);
        RectTransform& rt = button->AddComponent<RectTransform>();
        rt.sizeDelta = {200, 100};
        button->AddComponent<Image>();
        uiButton = &button->AddComponent<Button>();
        clicker = &button->AddComponent<OnClickCanvasButton>();
        clicker->onClick.push_back([this] { ++actions; });
    }
    // Counts by the clip name registered in the constructor; the two strings must stay the same.
    int Clicks() const { return h.audio.CountPlayed("click"); }

    // The pointers below refer to objects created in this harness's scene and are good only as
    // long as it lives.
    HeadlessHarness h;
    MainAudio* audio = nullptr;
    GameObject* canvas = nullptr;
    GameObject* button = nullptr;
    Button* uiButton = nullptr;
    OnClickCanvasButton* clicker = nullptr;
    int actions = 0;
};

// The shake tests need a signed angle: a swing to the other side has to read below zero, or their
// low mark would stay at 0.
float Angle(const GameObject& o) { return o.transform.GetWorldRotationZ(); }

}  // namespace

TEST(OnClickCanvasButton, ClickBumpsActsOnceAndSounds) {
    CanvasScene s;
    s.h.Tap(kMiddle);
    float peak = 1.0f;
    // The scale is read before each step, so the size right after the tap counts towards the peak
    // as well.
    for (int i = 0; i < 10; ++i) {
        peak = std::max(peak, s.button->transform.localScale.x);
        s.h.StepFrame();
    }
    EXPECT_GT(peak, 1.1f);
    EXPECT_EQ(s.actions, 1);
    EXPECT_EQ(s.Clicks(), 1);
    EXPECT_EQ(s.button->transform.localScale, (Vector3{1, 1, 1}));
    // A second tap while the first still rests is one tap, not two.
    s.h.Tap(kMiddle);
    EXPECT_EQ(s.actions, 1);
    // Half a second lets the rest run out. The tap after it is the third made but the second to
    // count, hence 2 actions.
    s.h.StepSeconds(0.5);
    s.h.Tap(kMiddle);
    s.h.StepSeconds(0.2);
    EXPECT_EQ(s.actions, 2);
}

// On the pause panel game time stands still; the button must still take the
// next press once its rest is over.
TEST(OnClickCanvasButton, WorksTwiceWhileTheGameIsPaused) {
    CanvasScene s;
    // With a time scale of 0, steps still pass real time but no game time, so a rest counted in
    // game time would never end and the second tap would be lost.
    s.h.scene.time.timeScale = 0.0f;
    s.h.Tap(kMiddle);
    s.h.StepSeconds(0.6);
    s.h.Tap(kMiddle);
    s.h.StepSeconds(0.6);
    EXPECT_EQ(s.actions, 2);
    EXPECT_EQ(s.Clicks(), 2);
}

TEST(OnClickCanvasButton, LockedButtonNeitherBumpsNorActs) {
    CanvasScene s;
    s.uiButton->interactable = false;
    s.h.Tap(kMiddle);
    // Looking at each of thirty frames catches a bump that lasts a single frame, which a check at
    // the end would miss.
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(s.button->transform.localScale, (Vector3{1, 1, 1}));
        s.h.StepFrame();
    }
    s.clicker->Press();  // the keyboard's way in is locked too
    s.h.StepSeconds(0.5);
    EXPECT_EQ(s.actions, 0);
    EXPECT_EQ(s.Clicks(), 0);
    // The refused tap and key press must not have started a rest either, or this first tap after
    // unlocking would be swallowed.
    s.uiButton->interactable = true;
    s.h.Tap(kMiddle);
    s.h.StepSeconds(0.5);
    EXPECT_EQ(s.actions, 1);
}

TEST(OnClickCanvasButton, HiddenMidClickComesBackAtRestAndListening) {
    CanvasScene s;
    s.h.Tap(kMiddle);
    // Makes sure the bump is under way; otherwise hiding the button would not cut anything short.
    ASSERT_GT(s.button->transform.localScale.x, 1.0f);
    s.button->SetActive(false);
    // No frame is stepped between hiding and showing, so the scale has to be put back by the
    // switch itself and not by a later update.
    s.button->SetActive(true);
    EXPECT_EQ(s.button->transform.localScale, (Vector3{1, 1, 1}));
    EXPECT_FALSE(s.clicker->IsRunning());
    s.h.Tap(kMiddle);
    s.h.StepSeconds(0.5);
    EXPECT_EQ(s.actions, 1);  // the first click was cut before it acted
}

TEST(UIShaker, AShakerAtRestKeepsNoRoutineAndShakesOnceWhenAsked) {
    HeadlessHarness h;
    // Shown already, as the tiles and buttons are: the shaker is enabled as it is added.
    GameObject& o = h.scene.CreateObject("tile");
    // Routines are counted against this starting number, so the test does not depend on what else
    // the scene runs.
    const std::size_t resting = h.scene.GetRoutines().RunningCount();
    // The false asks for a shaker that does not swing by itself. The next test leaves it out, and
    // there the shaker swings unasked.
    UIShaker& shaker = o.AddComponent<UIShaker>(false);
    EXPECT_EQ(h.scene.GetRoutines().RunningCount(), resting);
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(h.scene.GetRoutines().RunningCount(), resting);
    h.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(Angle(o), 0.0f);
    EXPECT_FALSE(shaker.IsShaking());

    shaker.ShakeOnce(0.2f, 10.0f, 2);
    EXPECT_EQ(h.scene.GetRoutines().RunningCount(), resting + 1);
    float high = 0.0f, low = 0.0f;
    // Six frames leave the shake unfinished, so the second request below meets one that is still
    // running.
    for (int i = 0; i < 6; ++i) {
        h.StepFrame();
        high = std::max(high, Angle(o));
        low = std::min(low, Angle(o));
    }
    // Asked again mid-way: one shake, started over, not two at once.
    shaker.ShakeOnce(0.2f, 10.0f, 2);
    EXPECT_EQ(h.scene.GetRoutines().RunningCount(), resting + 1);
    // The marks carry on from the first six frames. Exactly 10 and -10 over both parts means that
    // the restarted shake does not add its angle to what was left of the first.
    for (int i = 0; i < 30; ++i) {
        h.StepFrame();
        high = std::max(high, Angle(o));
        low = std::min(low, Angle(o));
    }
    EXPECT_FLOAT_EQ(low, -10.0f);
    EXPECT_FLOAT_EQ(high, 10.0f);
    EXPECT_FALSE(shaker.IsShaking());
    EXPECT_FLOAT_EQ(Angle(o), 0.0f);
    EXPECT_EQ(h.scene.GetRoutines().RunningCount(), resting);
    // A hidden element has nothing to show: it does not start.
    o.SetActive(false);
    shaker.ShakeOnce(0.2f, 10.0f, 2);
    EXPECT_FALSE(shaker.IsShaking());
}

TEST(UIShaker, SwingsOutAcrossAndHomeThenRests) {
    HeadlessHarness h;
    GameObject& o = h.scene.CreateObject("badge");
    // This shaker starts by itself, so its angles and times are set while the object is inactive.
    o.SetActive(false);
    UIShaker& shaker = o.AddComponent<UIShaker>();
    shaker.duration = 1.0f;
    shaker.delay = 0.5f;
    shaker.fromAngle = 20.0f;
    shaker.toAngle = -20.0f;
    o.SetActive(true);
    float high = 0.0f, low = 0.0f;
    for (int i = 0; i < 60; ++i) {
        h.StepFrame();
        high = std::max(high, Angle(o));
        low = std::min(low, Angle(o));
    }
    // Exact values: the swing has to land on its end angles in some frame, not just pass near
    // them.
    EXPECT_FLOAT_EQ(high, 20.0f);
    EXPECT_FLOAT_EQ(low, -20.0f);
    h.StepFrames(2);
    EXPECT_FLOAT_EQ(Angle(o), 0.0f);
    // Paused without a rest between swings, it looks again every frame.
    shaker.Pause();
    // With no delay, a paused shaker must still give up the frame each time it looks, or stepping
    // the scene would never return.
    shaker.delay = 0.0f;
    h.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(Angle(o), 0.0f);
    shaker.Resume();
    h.StepFrames(3);
    // The first swing goes towards fromAngle, 20, so a few frames after resuming the angle is
    // positive.
    EXPECT_GT(Angle(o), 0.0f);
}

TEST(UIShaker, ResetRestoresSavedValuesOnlyWhenARestWasSaved) {
    // The saved delay decides. With 0.5 saved, Reset brings back duration 1 and angle 10; with 0
    // saved, the 0.2 and 40 set by ShakeVibrate stay.
    const struct {
        float savedDelay;
        bool restores;
    } cases[] = {{0.5f, true}, {0.0f, false}};
    for (const auto& c : cases) {
        HeadlessHarness h;
        UIShaker& shaker = h.scene.CreateObject("badge").AddComponent<UIShaker>();
        shaker.duration = 1.0f;
        shaker.delay = c.savedDelay;
        shaker.fromAngle = 10.0f;
        h.StepFrame();  // the first frame saves the values
        shaker.ShakeVibrate(0.2f, 40.0f, -40.0f);
        shaker.Reset();
        EXPECT_EQ(shaker.duration, c.restores ? 1.0f : 0.2f) << c.savedDelay;
        EXPECT_EQ(shaker.fromAngle, c.restores ? 10.0f : 40.0f) << c.savedDelay;
    }
}

TEST(UISpread, WaitsThenGrowsAndFadesOnceOrBackAndForth) {
    for (const bool repeating : {false, true}) {
        SCOPED_TRACE(repeating ? "repeating" : "once");
        HeadlessHarness h;
        GameObject& o = h.scene.CreateObject("glow");
        o.SetActive(false);
        Image& image = o.AddComponent<Image>();
        UISpread& spread = o.AddComponent<UISpread>();
        spread.Duration = 0.5f;
        spread.fromScale = 1.0f;
        spread.toScale = 2.0f;
        spread.fromOpacity = 1.0f;
        spread.toOpacity = 0.0f;
        spread.repeating = repeating;
        o.SetActive(true);
        h.StepFrame();  // the start wait of 0 is over in the first frame
        EXPECT_EQ(o.transform.localScale, (Vector3{1, 1, 1}));
        h.StepFrame();
        EXPECT_GT(o.transform.localScale.x, 1.0f);
        h.StepSeconds(0.5);
        EXPECT_TRUE(repeating || spread.DoneAnimate());
        // Half of Duration. The repeating spread is then half-way back, at 2 - 0.5 = 1.5 and
        // opacity 0.5; the tolerance covers the frames already stepped. The single one stays
        // exactly at its end values.
        h.StepSeconds(0.25);
        if (repeating) {
            EXPECT_NEAR(o.transform.localScale.x, 1.5f, 0.05f);  // on its way back
            EXPECT_NEAR(image.color.a, 0.5f, 0.05f);
        } else {
            EXPECT_EQ(o.transform.localScale, (Vector3{2, 2, 2}));
            EXPECT_EQ(image.color.a, 0.0f);
        }
    }
}

TEST(ScaleInOut, PulsesBetweenRestAndPeakAndSurvivesAZeroDuration) {
    HeadlessHarness h;
    GameObject& o = h.scene.CreateObject("pulse");
    o.SetActive(false);
    ScaleInOut& pulse = o.AddComponent<ScaleInOut>();
    pulse.to = {1.5f, 1.5f, 1.5f};
    pulse.duration = 0.25f;
    o.SetActive(true);
    // The low mark starts above the peak of 1.5, so the first sample replaces it.
    float high = 1.0f, low = 2.0f;
    for (int i = 0; i < 90; ++i) {
        h.StepFrame();
        high = std::max(high, o.transform.localScale.x);
        low = std::min(low, o.transform.localScale.x);
    }
    EXPECT_FLOAT_EQ(high, 1.5f);
    EXPECT_LT(low, 1.05f);

    // No length and no running time (a pause): a ratio of 0 / 0 must not
    // reach the scale.
    h.scene.time.timeScale = 0.0f;
    pulse.duration = 0.0f;
    // Hiding and showing starts the pulse over with the new duration. It must then stand at the
    // peak; a NaN would fail the comparison below, since it equals nothing.
    o.SetActive(false);
    o.SetActive(true);
    h.StepFrames(5);
    EXPECT_EQ(o.transform.localScale, (Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_TRUE(pulse.iSActive());
}

TEST(FaderControl, CoversCallsBackAndUncoversDuringAPause) {
    HeadlessHarness h;
    GameObject& o = h.scene.CreateObject("fader");
    FaderControl& fader = o.AddComponent<FaderControl>();
    Image& image = o.AddComponent<Image>();
    // Three different channels and a full alpha show that the fade keeps the colour and starts its
    // alpha from 0, not from the image's own.
    image.color = {0.1f, 0.2f, 0.3f, 1.0f};
    image.enabled = false;
    fader.image = &image;
    fader.durationFade = 0.25f;
    fader.durationFadeOut = 0.25f;
    h.scene.time.timeScale = 0.0f;
    // Lies outside the range of an alpha, so it cannot pass for one if the callback never runs.
    float alphaAtCall = -1.0f;
    int calls = 0;
    fader.Fade([&] {
        ++calls;
        alphaAtCall = image.color.a;
    });
    EXPECT_TRUE(image.enabled);
    EXPECT_EQ(image.color.a, 0.0f);
    // 0.3 s is past the 0.25 s of covering, so the callback has run once, at full cover. Another
    // 0.3 s makes 0.6, past the 0.5 of both halves.
    h.StepSeconds(0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(alphaAtCall, 1.0f);
    h.StepSeconds(0.3);
    EXPECT_FALSE(image.enabled);
    EXPECT_EQ(image.color, (Color{0.1f, 0.2f, 0.3f, 0.0f}));
}

namespace {
// Counts the clicks that OnClickButton hands to its override.
struct CountingButton : OnClickButton {
    int clicked = 0;
    void ClickedButton() override { ++clicked; }
};
}  // namespace

TEST(OnClickButton, GrowsUnderThePointerAndBumpsOnRelease) {
    HeadlessHarness h;
    h.screen.SetSize(1280, 720);
    GameObject& cam = h.scene.CreateObject("camera");
    // Camera and button both lie on the z axis, so the middle of the screen points at the button.
    cam.transform.localPosition = {0, 0, -10};
    cam.AddComponent<Camera>().orthographicSize = 5.0f;
    GameObject& o = h.scene.CreateObject("world button");
    o.transform.localScale = {2, 2, 2};
    o.AddComponent<HitBox>().size = {1, 1};
    CountingButton& b = o.AddComponent<CountingButton>();
    h.StepFrame();

    h.scene.GetInput().QueuePointer(PointerPhase::Move, kMiddle);
    h.StepSeconds(0.2);
    // The growth is relative to the object's own size: 2 x 1.2 = 2.4, not 1.2.
    EXPECT_EQ(o.transform.localScale, (Vector3{2.4f, 2.4f, 2.4f}));
    h.scene.GetInput().QueuePointer(PointerPhase::Down, kMiddle);
    h.StepFrame();
    h.scene.GetInput().QueuePointer(PointerPhase::Up, kMiddle);
    h.StepFrame();
    EXPECT_EQ(b.clicked, 1);
    EXPECT_TRUE(b.running);
    h.StepSeconds(0.5);
    EXPECT_FALSE(b.running);
    // The pointer has not moved away, yet after the bump the button ends at its rest size of 2 and
    // not at the hover size.
    EXPECT_EQ(o.transform.localScale, (Vector3{2, 2, 2}));
}

TEST(RotateY, SpinsAtItsSpeedAndSetScaleDisableRestoresTheScale) {
    HeadlessHarness h;
    GameObject& o = h.scene.CreateObject("coin");
    RotateY& spin = o.AddComponent<RotateY>();
    spin.speed = 60.0f;
    SetScaleDisable& rest = o.AddComponent<SetScaleDisable>();
    rest.enableScale = {1, 1, 1};
    h.StepSeconds(1.0);
    // GetDirection gives the sign of the turn, so the check holds whichever way the coin spins: 60
    // a second for one second.
    EXPECT_NEAR(o.transform.localEulerAngles.y, -60.0f * spin.GetDirection(), 0.5f);
    o.transform.localScale = {3, 3, 3};
    // No frame follows, so the scale must be restored while the object is being disabled.
    o.SetActive(false);
    EXPECT_EQ(o.transform.localScale, (Vector3{1, 1, 1}));
}
