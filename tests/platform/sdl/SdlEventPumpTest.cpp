// SDL's events as the scene hears them: mouse and touch as pointers on hit
// boxes, Escape and the phone back key as the back key, focus and background
// changes as application events, a closed window as the end of the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/HitBox.h"
#include "platform/PointerEvent.h"
#include "platform/sdl/SdlEventPump.h"

namespace pawpath::platform {
namespace {

// Sits on the same object as the hit box and writes down each call in the order it comes, so a
// test compares one list for both content and order.
class Recorder : public Component {
public:
    std::vector<std::string> heard;
    bool backKey = false;

    void OnPointerDown(const PointerEvent& e) override { heard.push_back("down " + std::to_string(e.pointerId)); }
    void OnPointerUp(const PointerEvent& e) override { heard.push_back("up " + std::to_string(e.pointerId)); }
    void OnPointerClick(const PointerEvent&) override { heard.push_back("click"); }
    void OnApplicationFocus(bool hasFocus) override { heard.push_back(hasFocus ? "focus" : "unfocus"); }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    // Latches the key, since the test looks only after the step has ended; a test clears it before
    // the next key.
    void Update() override { backKey = backKey || GetScene().GetInput().GetBackKeyDown(); }
};

// Events are built by hand and given straight to the pump, without SDL's queue. A test sends one
// or more, then calls Frame, which flushes the pump before the step so that the scene handles them
// in that same step. The result gathers flags over several sends until a test resets it.
class SdlEventPumpTest : public ::testing::Test {
protected:
    SdlEventPumpTest() {
        // 100 x 100 pixels, 10 a unit; the box covers the middle 20 x 20 pixels.
        GameObject& cam = scene.CreateObject("Camera");
        cam.transform.localPosition = {0, 0, -10};
        // The orthographic size is half the view's height, so 10 units span 100 pixels and the box
        // reaches from pixel 40 to 60 both ways.
        cam.AddComponent<Camera>().orthographicSize = 5.0f;
        GameObject& target = scene.CreateObject("Target");
        target.AddComponent<HitBox>().size = {2, 2};
        recorder = &target.AddComponent<Recorder>();
        scene.GetInput().SetScreenSize({100, 100});
    }

    void Send(const SDL_Event& e) { pump.Translate(e, scene, result); }
    void Frame() {
        pump.Flush(scene);
        scene.Step(1.0 / 60.0);
    }

    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
        return e;
    }
    // SDL gives a finger's place as a fraction of the window, so 0.5 here means pixel 50.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // Builds key presses only, never a release; a nonzero repeat marks the presses a held key goes
    // on sending.
    static SDL_Event Key(SDL_Keycode sym, SDL_Scancode code, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = code;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    }

    // The pump is built from this screen's display, so the screen must be declared before it;
    // members are built in this order and destroyed in reverse.
    testing::Offscreen screen{100, 100};
    SdlEventPump pump{*screen.display};
    Scene scene;
    Recorder* recorder = nullptr;
    SdlEventPump::Result result;
};

TEST_F(SdlEventPumpTest, LeftClickOnTheBoxIsAPressReleaseAndClick) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 50, 50));
    Frame();
    // The release is a little off the press but still inside the box, so it counts as a click.
    Send(Mouse(SDL_MOUSEBUTTONUP, 52, 51));
    Frame();
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"down 0", "up 0", "click"}));
}

TEST_F(SdlEventPumpTest, OtherButtonsTouchMadeMiceAndMissesAreIgnored) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_RIGHT));
    // SDL also makes mouse events out of touches, marked with this id; taking them too would press
    // twice for one finger.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    // Pixel 5, 5 lies outside the box, which begins at 40.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5));
    Frame();
    EXPECT_TRUE(recorder->heard.empty());
}

TEST_F(SdlEventPumpTest, FingersArePointersNumberedFromZeroInScreenPixels) {
    Send(Finger(SDL_FINGERDOWN, 777, 0.5f, 0.5f));  // over the box
    Send(Finger(SDL_FINGERDOWN, 901, 0.1f, 0.1f));  // a second finger elsewhere
    Frame();
    Send(Finger(SDL_FINGERUP, 777, 0.5f, 0.5f));
    Frame();
    // Finger 901 never lifted and still holds number 1, so the new finger gets 0 although its SDL
    // id is new. It is not released either, hence no second "up 0".
    Send(Finger(SDL_FINGERDOWN, 555, 0.52f, 0.5f));  // takes the freed number 0
    Frame();
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"down 0", "up 0", "click", "down 0"}));
}

TEST_F(SdlEventPumpTest, EscapeAndThePhoneBackKeyAreTheBackKeyButRepeatsAreNot) {
    const SDL_Event keys[] = {Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), Key(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK)};
    for (const SDL_Event& key : keys) {
        recorder->backKey = false;
        Send(key);
        Frame();
        EXPECT_TRUE(recorder->backKey);
    }
    recorder->backKey = false;
    // A held Escape must not go back again and again, and an ordinary letter is no back key at
    // all.
    Send(Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 1));
    Send(Key(SDLK_h, SDL_SCANCODE_H));
    Frame();
    EXPECT_FALSE(recorder->backKey);
}

// Each key of keyboard play as the game reads it; a held arrow repeats,
// a held Enter or letter does not.
TEST_F(SdlEventPumpTest, PlayKeysChordsAndTheWheelReachTheInput) {
    using PlayKey = pawpath::platform::Key;
    struct Case {
        SDL_Event event;
        PlayKey expected;
    };
    // The Left row carries the repeat flag, so it covers the held arrow. Shift with Tab comes from
    // SDL as the same Tab key with a modifier, and the pump has to tell the two apart.
    const Case cases[] = {
        {Key(SDLK_UP, SDL_SCANCODE_UP), PlayKey::Up},
        {Key(SDLK_LEFT, SDL_SCANCODE_LEFT, 1), PlayKey::Left},
        {Key(SDLK_TAB, SDL_SCANCODE_TAB), PlayKey::Tab},
        {Key(SDLK_TAB, SDL_SCANCODE_TAB, 0, KMOD_LSHIFT), PlayKey::BackTab},
        {Key(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER), PlayKey::Enter},
        {Key(SDLK_SPACE, SDL_SCANCODE_SPACE), PlayKey::Space},
    };
    const Input& input = scene.GetInput();
    for (const Case& c : cases) {
        Send(c.event);
        Frame();
        EXPECT_TRUE(input.GetKeyDown(c.expected)) << static_cast<int>(c.expected);
        // Tab and BackTab must not be down together: the Tab row looks for BackTab, the other rows
        // for Tab. In the BackTab row this also shows that the Tab of the frame before is gone.
        EXPECT_FALSE(input.GetKeyDown(c.expected == PlayKey::Tab ? PlayKey::BackTab : PlayKey::Tab));
    }
    Send(Key(SDLK_RETURN, SDL_SCANCODE_RETURN, 1));
    Send(Key(SDLK_u, SDL_SCANCODE_U, 1));
    Frame();
    EXPECT_FALSE(input.GetKeyDown(PlayKey::Enter));
    EXPECT_FALSE(input.GetKeyDown('u'));

    // A letter with Ctrl is heard as a chord only, so Ctrl+Z does not also act as a plain z; the
    // right Ctrl key counts too.
    Send(Key(SDLK_z, SDL_SCANCODE_Z, 0, KMOD_RCTRL));
    Frame();
    EXPECT_TRUE(input.GetCtrlKeyDown('z'));
    EXPECT_FALSE(input.GetKeyDown('z'));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    // Flipped means SDL reports the wheel with its sign reversed, so 2 has to reach the game as
    // -2.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Send(wheel);
    Frame();
    EXPECT_FLOAT_EQ(input.GetWheel(), -2.0f);
}

TEST_F(SdlEventPumpTest, FocusAndBackgroundReachTheSceneOncePerChange) {
    // No Frame is called here: these events reach the scene during Send itself. Two minimizes and
    // the move to the background make a single pause, and the one restore a single resume.
    Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Send(Window(SDL_WINDOWEVENT_MINIMIZED));
    Send(Window(SDL_WINDOWEVENT_MINIMIZED));
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    Send(background);
    Send(Window(SDL_WINDOWEVENT_RESTORED));
    Send(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"unfocus", "pause", "resume", "focus"}));
    EXPECT_TRUE(result.exposed);
    EXPECT_FALSE(result.quit);
}

// A new size is a resize the loop paces its frames for; a window only
// uncovered or shown again is drawn again and no more.
TEST_F(SdlEventPumpTest, OnlyANewSizeCountsAsAResize) {
    for (const Uint8 event : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}) {
        // The flags stay set from one Send to the next, so without this reset an earlier event
        // could answer for a later one.
        result = {};
        Send(Window(event));
        EXPECT_TRUE(result.exposed) << int(event);
        EXPECT_FALSE(result.resized) << int(event);
    }
    result = {};
    Send(Window(SDL_WINDOWEVENT_SIZE_CHANGED));
    EXPECT_TRUE(result.resized);
    EXPECT_TRUE(result.exposed);
}

TEST_F(SdlEventPumpTest, ClosingTheWindowOrQuittingEndsTheRun) {
    Send(Window(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(result.quit);
    // Cleared so that the quit flag from the closed window cannot pass for the one SDL_QUIT has to
    // set.
    result = {};
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Send(quit);
    EXPECT_TRUE(result.quit);
}

}  // namespace
}  // namespace pawpath::platform
