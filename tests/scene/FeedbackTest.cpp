// What a player sees when the game says no or time runs short, through the
// real scene and its input: a refused pair shakes both tiles, a refused
// hint or undo shakes its button, the undo shows disabled while it cannot be
// had, and the timer shows the time left and warns in its last seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "flow/MainCanvas.h"
#include "flow/screens/LostScript.h"
#include "flow/MainState.h"
#include "flow/screens/InGameScript.h"
#include "flow/screens/PauseScript.h"
#include "flow/screens/RelaxedMode.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/timer/bar.h"
#include "flow/widgets/SoundSwitch.h"
#include "flow/widgets/StarControl.h"
#include "flow/widgets/UndoButton.h"
#include "persistence/Settings.h"
#include "flow/screens/WinScript.h"
#include "platform/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/TypeAction.h"
#include "scene/assets/GameAssets.h"
#include "support/GameTestScene.h"

namespace pawpath {
namespace {

// These tests drive a whole scene by taps, clicks and stepped time, then read what the player
// would notice: the angle of a tile or button, the clips played, a button's state and face, the
// timer's digits and the order in which a frame is drawn. A shake is measured as the absolute z
// angle, so a swing to either side counts alike. Time moves when the scene is stepped, so a test
// steps first and looks afterwards. Relaxed play and the main state are static and outlive a
// scene, which is why tests switch the first off again and the fixture resets the second.
float Turn(const platform::GameObject& object) { return std::fabs(object.transform.localEulerAngles.z); }

// The largest turn `objects` take over `seconds`, and whether all rest at 0 after.
struct Shake {
    float largest = 0.0f;
    // Read half a second after the watch ends, so a shake still swinging by then counts as one
    // that does not come to rest.
    bool restsAfter = false;
};
// Advances the scene by more than `seconds`: a watch of 0.3 steps 18 frames, sampling after each,
// then runs another half second unsampled. Callers that look at the scene afterwards see it about
// 0.8 s on.
Shake Watch(GameTestScene& s, const std::vector<const platform::GameObject*>& objects, double seconds) {
    Shake shake;
    const int frames = static_cast<int>(seconds * 60.0);
    for (int f = 0; f < frames; ++f) {
        s.h.StepFrame();
        for (const platform::GameObject* o : objects) shake.largest = std::max(shake.largest, Turn(*o));
    }
    s.h.StepSeconds(0.5);
    // The comparison is exact, so a shake has to set the angle back to 0 at its end; fading out
    // close to it is not enough.
    shake.restsAfter = std::all_of(objects.begin(), objects.end(), [](const auto* o) { return Turn(*o) == 0.0f; });
    return shake;
}

// Taps the middle of the object's screen rectangle, so the press goes through the scene's input
// and not straight to a handler: x 100 and width 40 give 120. The object needs a RectTransform,
// since the pointer is not checked.
void Click(GameTestScene& s, const platform::GameObject& object) {
    const platform::PixelRect r = object.GetComponent<platform::RectTransform>()->GetScreenRect();
    s.h.Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
}

// Counts exact clip names among the sounds recorded since the last ClearSounds. A clip played with
// the sound switched off is counted too, so silence has to be judged by volume.
int Played(const GameTestScene& s, const std::string& clip) {
    const std::vector<std::string> sounds = s.Sounds();
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip));
}

// The undo button of the HUD layout shown: the landscape row's, or the
// portrait row's beside its own hint button.
const platform::GameObject& UndoShown(const GameTestScene& s, bool portrait) {
    // The two layouts hold separate buttons, both named "Undo", so the search starts from the row
    // of the layout wanted. The child must exist, because the result is dereferenced at once.
    const InGameScript& hud = *s.game.inGameScript;
    const platform::GameObject* row = portrait ? hud.findButton2->GetParent() : hud.landscapePanel;
    return *row->FindChild("Undo");
}

class Feedback : public ::testing::Test {
protected:
    // Both values are static, so without this reset the next test would begin in the state the
    // last one left.
    void TearDown() override {
        MainState::state = MainState::State::Home;
        MainState::allowButton = false;
    }
};

}  // namespace

TEST_F(Feedback, ARefusedPairShakesBothTilesWithItsSoundAndAJoinedPairDoesNot) {
    struct Case {
        const char* what;
        bool soundOn;
    };
    for (const Case& c : {Case{"sound on", true}, Case{"sound off", false}}) {
        SCOPED_TRACE(c.what);
        GameTestScene s;
        s.StartLevel(1);  // nothing slides after a removal
        // The b and c side by side differ in kind and make the refused pair; the two a's are alike
        // and adjacent, so they join with nothing in the way.
        s.LoadBoard(WithCells(FullBoard(), {{{8, 2}, 'b'}, {{8, 3}, 'c'}, {{5, 3}, 'a'}, {{5, 4}, 'a'}}));
        SoundSwitch::Set(c.soundOn);
        s.ClearSounds();
        const platform::GameObject& first = s.TileAt({8, 2}).GetGameObject();
        const platform::GameObject& second = s.TileAt({8, 3}).GetGameObject();
        // The next tile in the same row, watched to show that the shake stays with the two tiles
        // tapped.
        const platform::GameObject& bystander = s.TileAt({8, 4}).GetGameObject();
        s.TapPair({8, 2}, {8, 3});
        EXPECT_EQ(Played(s, "refused"), 1);
        const Shake both = Watch(s, {&first, &second}, 0.3);
        EXPECT_GT(both.largest, 4.0f) << "a shake the eye catches";
        EXPECT_LT(both.largest, 20.0f) << "a shake, not a spin";
        EXPECT_TRUE(both.restsAfter) << "over well within a second, each tile upright";
        EXPECT_EQ(Turn(first), 0.0f);
        EXPECT_EQ(Turn(bystander), 0.0f);

        s.TapPair({5, 3}, {5, 4});
        // The cells are looked up after the removal. Level 1 slides nothing into them, so these
        // are still the two tiles that were joined.
        EXPECT_EQ(Watch(s, {&s.TileAt({5, 3}).GetGameObject(), &s.TileAt({5, 4}).GetGameObject()}, 0.2).largest, 0.0f);
    }
}

TEST_F(Feedback, ARefusedHintShakesItsButtonAnAcceptedOneDoesNot) {
    GameTestScene s;
    s.StartLevel(1);
    InGameScript& hud = *s.game.inGameScript;
    const platform::GameObject& button = *hud.findButton1;
    s.ClearSounds();
    Click(s, button);  // shows a pair: spent, no shake
    // One of the two hints a level starts with is gone. The refusals below are measured against
    // this 1.
    ASSERT_EQ(hud.GetFindInt(), 1);
    EXPECT_EQ(Watch(s, {&button}, 0.3).largest, 0.0f);

    struct Case {
        const char* what;
        void (*press)(GameTestScene&);
    };
    // Both ways of asking, the button and the direct call, must end in the same refusal. The
    // lambdas capture nothing, which lets them convert to the plain function pointer in Case.
    const Case cases[] = {
        {"a second press while the same pair still shows", [](GameTestScene& g) { Click(g, *g.game.inGameScript->findButton1); }},
        {"the hint key's call for the same pair", [](GameTestScene& g) { g.game.AskHint(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.press(s);
        const Shake shake = Watch(s, {&button}, 0.3);
        EXPECT_GT(shake.largest, 4.0f);
        EXPECT_TRUE(shake.restsAfter);
        EXPECT_EQ(hud.GetFindInt(), 1) << "a refusal costs nothing";
    }
    EXPECT_EQ(Played(s, "refused"), 0) << "the hint's refusal stays silent";

    // Spent to 0, the button shows disabled, and a click on it still says no.
    s.LoadBoard(WithCells(FullBoard(), {{{5, 3}, 'a'}, {{5, 4}, 'a'}}));
    // Removing a pair takes the shown hint away, so the next click asks for a new one and spends
    // the last hint; with the old pair still marked it would be refused.
    s.TapPair({5, 3}, {5, 4});
    s.h.StepSeconds(0.5);
    Click(s, button);
    s.h.StepSeconds(0.5);
    ASSERT_EQ(hud.GetFindInt(), 0);
    ASSERT_FALSE(button.GetComponent<platform::Button>()->interactable);
    Click(s, button);
    EXPECT_GT(Watch(s, {&button}, 0.3).largest, 4.0f);
}

TEST_F(Feedback, TheUndoShowsDisabledUntilItCanBeHadAndARefusedOneShakesWithItsSound) {
  for (const bool portrait : {false, true}) {
    SCOPED_TRACE(portrait ? "portrait" : "landscape");
    GameTestScene s;
    s.StartLevel(1);
    if (portrait) {
        // Turning the layout takes time, so the board is loaded and the button looked up only
        // after 1.5 s.
        s.game.inGameScript->RotationGame();
        s.h.StepSeconds(1.5);
    }
    s.LoadBoard(WithCells(FullBoard(), {{{5, 3}, 'a'}, {{5, 4}, 'a'}, {{7, 3}, 'b'}, {{7, 4}, 'b'}}));
    s.h.StepFrame();
    const platform::GameObject& undo = UndoShown(s, portrait);
    ASSERT_TRUE(undo.IsActiveInHierarchy());
    const auto usable = [&] { return undo.GetComponent<platform::Button>()->interactable; };
    const auto face = [&] { return undo.GetComponent<platform::Image>()->sprite; };
    // Taken while the button is disabled, as the picture that later states are compared with.
    const platform::Sprite disabledFace = s.game.undoButton ? face() : platform::Sprite{};
    EXPECT_FALSE(usable()) << "nothing to take back at the start";

    s.ClearSounds();
    Click(s, undo);
    EXPECT_EQ(Played(s, "refused"), 1);
    EXPECT_GT(Watch(s, {&undo}, 0.3).largest, 4.0f);

    s.TapPair({5, 3}, {5, 4});
    s.h.StepSeconds(0.4);
    EXPECT_TRUE(usable()) << "a pair to take back and hints to pay with";
    EXPECT_FALSE(face() == disabledFace) << "its look changes with it";
    Click(s, undo);
    s.h.StepSeconds(0.4);
    // The undo was paid for with a hint: 2 at the start, 1 now. SpendHint below takes that last
    // one.
    EXPECT_EQ(s.game.inGameScript->GetFindInt(), 1);
    EXPECT_FALSE(usable()) << "taken back: nothing left";

    // No hint to pay with: disabled although a pair could be taken back.
    s.TapPair({5, 3}, {5, 4});
    s.h.StepSeconds(0.4);
    ASSERT_TRUE(s.game.inGameScript->SpendHint());
    s.h.StepFrame();
    EXPECT_FALSE(usable());
    // Relaxed play pays nothing: the same board can take the undo.
    RelaxedMode::Set(true);
    s.h.StepFrame();
    EXPECT_TRUE(usable());
    // Besides testing the way back, this clears the static flag before the portrait round begins.
    RelaxedMode::Set(false);
    s.h.StepFrame();
    EXPECT_FALSE(usable());
    EXPECT_TRUE(face() == disabledFace);
  }
}

TEST_F(Feedback, TheTimerShowsTheTimeLeftToTheLossAsMinutesAndSeconds) {
    struct Case {
        int level;
        int saved;  // the continued game's used seconds; -1: a fresh start
        const char* atStart;
        const char* afterSixSeconds;
    };
    // Level 1 allows 596 s and is lost at the 5-second step of 600 s; level
    // 120 allows 200 s; a continued level 50 (400 s) began at 100 s used.
    for (const Case& c : {Case{1, -1, "10:00", "9:54"}, Case{120, -1, "3:20", "3:14"}, Case{50, 100, "5:00", "4:54"}}) {
        SCOPED_TRACE(c.level);
        GameTestScene s;
        bar& timer = *s.game.barScript;
        if (c.saved < 0) {
            s.StartLevel(c.level);
        } else {
            // The level is started first even for a continued game, so that the board has a map to
            // save; the reset and the second start then take the saved game up.
            s.StartLevel(c.level);
            Settings::SaveGame(s.Board().GetMapSave(), c.saved, 2);
            s.game.mainCanvas->Reset(false, false);
            s.game.selectLevelScript->StartPlayLevel(c.level, true);
        }
        ASSERT_NE(timer.timeText, nullptr);
        ASSERT_TRUE(timer.IsCounting());
        EXPECT_EQ(timer.timeText->text, c.atStart);
        s.h.StepSeconds(6.0);
        EXPECT_EQ(timer.timeText->text, c.afterSixSeconds);
        // The shadow is a text object of its own and has to be given the same string, or old
        // digits would show behind the new ones.
        EXPECT_EQ(timer.timeShadow->text, c.afterSixSeconds);
        // Paused, the clock and its digits stand still.
        s.game.inGameScript->Pause();
        s.h.StepSeconds(3.0);
        EXPECT_EQ(timer.timeText->text, c.afterSixSeconds);
        s.game.pauseScript->UnPause();
    }
}

TEST_F(Feedback, AWindowThatSleepsWhileNothingIsDueStillShowsEverySecondAndTicks) {
    GameTestScene s;
    // Set before StartLevel, so that the level begins with the short limit.
    s.game.selectLevelScript->timeLimitOverride = 15.0f;
    s.StartLevel(1);
    bar& timer = *s.game.barScript;
    s.ClearSounds();
    int skipped = 0;
    std::vector<std::string> shown;
    while (!s.game.lostScript->IsShown() && s.h.clock.Now() < 60.0) {
        // Jumps over the frames in which nothing is due, then steps the one that is. If the timer
        // failed to announce its next second, the jump would pass over it and that text would be
        // missing from the list.
        skipped += s.h.SkipIdleFrames(1 << 20);
        s.h.StepFrame();
        // Stores a text only when it differs from the last one, so the list holds the sequence of
        // digits however many frames showed them.
        if (shown.empty() || shown.back() != timer.timeText->text) shown.push_back(timer.timeText->text);
    }
    ASSERT_TRUE(s.game.lostScript->IsShown());
    EXPECT_GT(skipped, 100) << "the frames between the seconds were slept through";
    const std::vector<std::string> everySecond{"0:15", "0:14", "0:13", "0:12", "0:11", "0:10", "0:09", "0:08",
                                               "0:07", "0:06", "0:05", "0:04", "0:03", "0:02", "0:01", "0:00"};
    EXPECT_EQ(shown, everySecond);
    EXPECT_EQ(Played(s, "tick"), 10);
}

TEST_F(Feedback, TheLastTenSecondsTurnTheBarAndTickOnceASecondSilentWithTheSoundOff) {
    for (const bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        GameTestScene s;
        s.game.selectLevelScript->timeLimitOverride = 15.0f;
        s.StartLevel(1);
        SoundSwitch::Set(soundOn);
        bar& timer = *s.game.barScript;
        const platform::Sprite calm = timer.barImage->sprite;
        const platform::Color calmText = timer.timeText->color;
        s.ClearSounds();
        s.h.StepSeconds(4.5);  // 10.5 s left
        // The digits round up: 10.5 s left shows as 0:11, and 9.5 s a second later as 0:10. That
        // is why the warning is still off here and on at the next look.
        EXPECT_EQ(timer.timeText->text, "0:11");
        EXPECT_FALSE(timer.IsWarning());
        EXPECT_EQ(Played(s, "tick"), 0);
        s.h.StepSeconds(1.0);
        EXPECT_EQ(timer.timeText->text, "0:10");
        EXPECT_TRUE(timer.IsWarning());
        EXPECT_FALSE(timer.barImage->sprite == calm) << "the bar turns";
        EXPECT_FALSE(timer.timeText->color == calmText) << "and its digits";
        s.h.StepSeconds(10.0);
        ASSERT_TRUE(s.game.lostScript->IsShown());
        EXPECT_EQ(timer.timeText->text, "0:00");
        // 10, 9, ... 1: one tick for each second shown, none at the loss.
        EXPECT_EQ(Played(s, "tick"), 10);
        for (const platform::PlayedSound& sound : s.h.audio.GetPlayed()) {
            if (sound.clipName == "tick") {
                // With the sound off the ticks are still recorded, but at a heard volume of 0.
                EXPECT_EQ(sound.HeardVolume() > 0.0f, soundOn);
            }
        }
        // The next level starts calm again.
        s.game.lostScript->TryAgainButton();
        s.h.StepFrame();
        EXPECT_FALSE(timer.IsWarning());
        EXPECT_TRUE(timer.barImage->sprite == calm);
    }
}

namespace {

// Where the frame draws an opaque plain rectangle over the whole screen, as
// an index into its commands; -1 for none.
int WholeScreenCover(const platform::DrawList& list) {
    for (std::size_t i = 0; i < list.Commands().size(); ++i) {
        const platform::DrawCommand& c = list.Commands()[i];
        if (c.kind != platform::DrawKind::Image) continue;
        const platform::ImageItem& image = list.Images()[c.index];
        // A textured or see-through picture does not count, since the board could show through it.
        if (image.texture || image.color.a < 1.0f) continue;
        if (image.quad.size.x >= list.screenSize.x && image.quad.size.y >= list.screenSize.y) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

TEST_F(Feedback, ThePauseHidesTheBoardButNotTheClock) {
    for (const bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        GameTestScene s;
        s.StartLevel(1);
        if (portrait) s.game.inGameScript->RotationGame();
        s.h.StepSeconds(1.5);
        platform::DrawList list;
        list.Build(s.h.scene);
        ASSERT_EQ(WholeScreenCover(list), -1) << "in play the board shows";

        s.game.inGameScript->Pause();
        s.h.StepFrame();
        list.Build(s.h.scene);
        const int cover = WholeScreenCover(list);
        ASSERT_GE(cover, 0) << "an opaque cover while paused";
        // Commands are compared by index, a later one being drawn over an earlier one. lastTile
        // ends as the highest index of a sprite, so one tile drawn after the cover is enough to
        // fail.
        int lastTile = -1, firstTextAfter = -1;
        for (std::size_t i = 0; i < list.Commands().size(); ++i) {
            const platform::DrawCommand& c = list.Commands()[i];
            if (c.kind == platform::DrawKind::Sprite) lastTile = static_cast<int>(i);
            // The timer's text is recognised by its string and accepted only after the cover;
            // digits drawn beneath it would leave firstTextAfter at -1.
            if (c.kind == platform::DrawKind::Text && static_cast<int>(i) > cover && firstTextAfter < 0 &&
                list.Texts()[c.index].text == s.game.barScript->timeText->text) {
                firstTextAfter = static_cast<int>(i);
            }
        }
        EXPECT_LT(lastTile, cover) << "every tile lies under the cover";
        EXPECT_GT(firstTextAfter, cover) << "the time left stays in view above it";

        s.game.pauseScript->UnPause();
        s.h.StepFrame();
        list.Build(s.h.scene);
        EXPECT_EQ(WholeScreenCover(list), -1) << "resumed, the board is back";
    }
}

TEST_F(Feedback, TheRelaxedSwitchShowsItsStateByItsLookAsWellAsItsWords) {
    GameTestScene s;
    RelaxedMode& relaxed = *s.game.relaxedMode;
    const platform::Image& face = *relaxed.face;
    ASSERT_NE(relaxed.onMark, nullptr);
    RelaxedMode::Set(false);
    // The flag was set behind the switch's back, so its face is brought up to date by hand; Toggle
    // below changes both.
    relaxed.ShowState();
    const platform::Sprite off = face.sprite;
    EXPECT_FALSE(relaxed.onMark->IsActiveSelf());
    EXPECT_EQ(relaxed.label->text, "Relaxed: off");
    // Dark words on the pale grey face, white ones on the green.
    const platform::Color offInk = relaxed.label->color;
    // The three channels sum to 3 for white, so a sum under 1.2 means an average below 0.4.
    EXPECT_LT(offInk.r + offInk.g + offInk.b, 1.2f) << "the off words read on the grey face";
    relaxed.Toggle();
    EXPECT_TRUE(RelaxedMode::IsOn());
    EXPECT_TRUE(relaxed.label->color == platform::Color::White());
    EXPECT_FALSE(face.sprite == off) << "a picture of its own when on";
    EXPECT_TRUE(relaxed.onMark->IsActiveSelf());
    EXPECT_EQ(relaxed.label->text, "Relaxed: on");
    relaxed.Toggle();
    EXPECT_TRUE(face.sprite == off);
    EXPECT_FALSE(relaxed.onMark->IsActiveSelf());
}

TEST_F(Feedback, TheHintBadgeWidensForTheSignOfNoLimitAndBackForDigits) {
    GameTestScene s;
    s.StartLevel(1);
    InGameScript& hud = *s.game.inGameScript;
    const auto badge = [&] { return hud.findText1->GetGameObject().GetParent()->GetComponent<platform::RectTransform>(); };
    const float digitWidth = badge()->sizeDelta.x;
    const int digitSize = hud.findText1->fontSize;
    RelaxedMode::Set(true);
    s.StartLevel(1);
    ASSERT_EQ(hud.findText1->text, "\u221E");
    EXPECT_GT(badge()->sizeDelta.x, digitWidth + 8.0f);
    EXPECT_GT(hud.findText1->fontSize, digitSize);
    EXPECT_FLOAT_EQ(hud.findText2->GetGameObject().GetParent()->GetComponent<platform::RectTransform>()->sizeDelta.x,
                    badge()->sizeDelta.x) << "both layouts alike";
    const float infiniteWidth = badge()->sizeDelta.x;
    s.StartLevel(1);
    // A width added to the current one at each start would grow again here, with relaxed play
    // unchanged between the two starts.
    EXPECT_FLOAT_EQ(badge()->sizeDelta.x, infiniteWidth) << "it grows once, not at every start";
    RelaxedMode::Set(false);
    s.StartLevel(1);
    EXPECT_EQ(hud.findText1->text, "2");
    EXPECT_FLOAT_EQ(badge()->sizeDelta.x, digitWidth);
    EXPECT_EQ(hud.findText1->fontSize, digitSize);
}

TEST_F(Feedback, TheWinPanelsStarStandsCentredOverTheLevelLine) {
    GameTestScene s;
    s.StartLevel(1);
    // Just (1,1) and (1,2) remain, so joining them wins the level; the 1.5 s afterwards give the
    // panel time to come in.
    s.LeaveOnePair();
    s.TapPair({1, 1}, {1, 2});
    s.h.StepSeconds(1.5);
    WinScript& win = *s.game.winScript;
    ASSERT_TRUE(win.IsShown());
    const platform::PixelRect panel = win.rec->GetScreenRect();
    const platform::PixelRect star = win.star->GetGameObject().GetComponent<platform::RectTransform>()->GetScreenRect();
    const platform::PixelRect line = win.titleText->GetGameObject().GetParent()->GetComponent<platform::RectTransform>()->GetScreenRect();
    EXPECT_NEAR(star.x + star.width * 0.5f, panel.x + panel.width * 0.5f, 0.5f);
    // Screen y grows downward, so the star's lower edge must have the smaller value; one pixel is
    // allowed for rounding.
    EXPECT_LE(star.y + star.height, line.y + 1.0f) << "above the level line, not on it";
    EXPECT_GE(star.y, panel.y) << "inside the panel";
}

}  // namespace pawpath
