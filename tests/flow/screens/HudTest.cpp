// The in-game HUD on the headless scene: the hint count in both layouts and
// when a hint is refused, the panels that keep the HUD deaf, the two sound
// toggles, the rate address and the orientation button.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "flow/screens/InGameScript.h"
#include "flow/widgets/MainButton.h"
#include "flow/MainState.h"
#include "flow/screens/PauseScript.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/screens/WinScript.h"
#include "platform/GameObject.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/TypeAction.h"
#include "support/FlowGame.h"
#include "support/GameTestScene.h"

namespace pawpath {
namespace {

// Both copies of the hint count, as the player reads them.
std::vector<std::string> HintTexts(const InGameScript& hud) {
    // Reads both labels whichever layout is showing, so a label left behind in the hidden layout
    // fails the comparison too.
    return {hud.findText1->text, hud.findText2->text};
}

// Counts over the whole list of played clips, so a test that asks about one press calls
// ClearSounds just before it.
int Played(const GameTestScene& s, const std::string& clip) {
    int n = 0;
    for (const auto& played : s.h.audio.GetPlayed()) n += played.clipName == clip ? 1 : 0;
    return n;
}

TEST(Hud, HintsCountDownInBothLayoutsOnlyForAPairNotShownYet) {
    GameTestScene s;
    s.StartLevel(1);
    InGameScript& hud = *s.game.inGameScript;
    TypeAction& rules = s.Rules();
    EXPECT_EQ(HintTexts(hud), (std::vector<std::string>{"2", "2"}));

    hud.Find();
    EXPECT_EQ(HintTexts(hud), (std::vector<std::string>{"1", "1"}));
    // Both ends of the marked pair are dereferenced by TapPair below, so the test stops here if
    // the hint marked nothing.
    ASSERT_TRUE(rules.found0 && rules.found1);
    // The same pair still marked: a second press shows nothing new and
    // spends nothing.
    s.ClearSounds();
    hud.Find();
    EXPECT_EQ(hud.GetFindInt(), 1);
    EXPECT_EQ(Played(s, "hint"), 0);

    // Removing the marked pair lets the next press mark a new one. The board must come to rest
    // first, since Find refuses while tiles slide.
    s.TapPair(*rules.found0, *rules.found1);
    s.StepUntilStill();
    s.h.StepSeconds(0.3);
    hud.Find();
    EXPECT_EQ(HintTexts(hud), (std::vector<std::string>{"0", "0"}));
    // Spent: still there, dimmed, and refused.
    EXPECT_TRUE(hud.findButton1->IsActiveSelf());
    EXPECT_FALSE(hud.findButton1->GetComponent<platform::Button>()->interactable);
    EXPECT_FALSE(hud.findButton2->GetComponent<platform::Button>()->interactable);
    // Takes the second marked pair away as well, so that the zero count, and not a pair already on
    // show, is what the last press meets.
    s.TapPair(*rules.found0, *rules.found1);
    s.StepUntilStill();
    s.h.StepSeconds(0.3);
    hud.Find();
    EXPECT_EQ(hud.GetFindInt(), 0);

    // A new level gives two again, lit.
    s.StartLevel(2);
    EXPECT_EQ(HintTexts(hud), (std::vector<std::string>{"2", "2"}));
    EXPECT_TRUE(hud.findButton1->GetComponent<platform::Button>()->interactable);
}

TEST(Hud, AHintIsRefusedAndNothingSpentWhenItCannotShowAPair) {
    enum class When { Sliding, Won, Lost, Paused, NoLiveTile };
    for (const When when : {When::Sliding, When::Won, When::Lost, When::Paused, When::NoLiveTile}) {
        GameTestScene s;
        // Set before the level starts, and short enough that the Lost case can run the clock out
        // by stepping 5.1 seconds.
        s.game.selectLevelScript->timeLimitOverride = 5.0f;
        // Level 2's tiles close up after a removal, so they slide.
        s.StartLevel(2);
        BoardPicture picture = FullBoard();
        picture[0] = "ab#######";
        picture[1] = "ba#######";
        // A board of one pair: removing it leaves no tile, which both of these cases need.
        if (when == When::Won || when == When::NoLiveTile) {
            picture.fill(".........");
            picture[0] = "aa.......";
        }
        s.LoadBoard(picture);
        switch (when) {
            case When::Sliding:
                // Cells count from 1, row first, so {1, 3} and {1, 4} are characters 2 and 3 of
                // picture[0].
                s.TapPair({1, 3}, {1, 4});
                // Confirms that tiles really are moving; on a board at rest the hint would be
                // allowed and the case would prove nothing.
                ASSERT_FALSE(s.Rules().IsAllTileStop());
                break;
            case When::Won:
                s.TapPair({1, 1}, {1, 2});
                // Steps past the quarter second between the last removal and the win, so the panel
                // is up when Find is called.
                s.h.StepSeconds(0.4);
                ASSERT_TRUE(s.game.winScript->IsShown());
                break;
            case When::Lost: s.h.StepSeconds(5.1); break;
            case When::Paused: s.game.inGameScript->Pause(); break;
            case When::NoLiveTile:
                // The quarter second between the last removal and the win.
                s.TapPair({1, 1}, {1, 2});
                break;
        }
        // Drops the sounds of the set-up above, leaving only what Find itself plays.
        s.ClearSounds();
        s.game.inGameScript->Find();
        EXPECT_EQ(s.game.inGameScript->GetFindInt(), 2) << static_cast<int>(when);
        EXPECT_EQ(Played(s, "hint"), 0) << static_cast<int>(when);
    }
}

TEST(Hud, AContinuedGameShowsItsSavedHintCount) {
    // Outlives the three games below, which run one after another on it; what one saves on leaving
    // is what the next one shows.
    platform::MemoryPreferenceStore store;
    {
        FlowGame g(store);
        g.PressLevel(1);
        g.game.inGameScript->Find();
        g.game.inGameScript->ExitClick();
        g.game.inGameScript->AskExitOK();
    }
    {
        // No level is pressed this time: the count of 1 comes from the saved game, where a fresh
        // level would show 2.
        FlowGame g(store);
        EXPECT_EQ(HintTexts(*g.game.inGameScript), (std::vector<std::string>{"1", "1"}));
        g.game.inGameScript->ExitClick();
        g.game.inGameScript->AskExitOK();
    }
    // Overwrites the saved count between two runs. A stored zero must come back as zero and not be
    // taken for a missing value that earns a fresh two.
    store.SetInt("help", 0);
    FlowGame g(store);
    EXPECT_EQ(HintTexts(*g.game.inGameScript), (std::vector<std::string>{"0", "0"}));
    g.game.inGameScript->Find();
    EXPECT_EQ(g.game.inGameScript->GetFindInt(), 0);
}

// Under the win panel every press lands on the panel: the HUD's buttons and
// the tiles beneath it neither act nor select.
TEST(Hud, AnEndPanelTakesEveryPressMeantForTheHudOrTheBoard) {
    GameTestScene s;
    s.StartLevel(1);
    BoardPicture picture;
    picture.fill(".........");
    picture[0] = "aa.......";
    picture[5] = "bb.......";
    s.LoadBoard(picture);
    s.Rules().winValue = 1;  // the first pair wins, the second stays on the board
    s.TapPair({1, 1}, {1, 2});
    s.h.StepSeconds(0.4);
    ASSERT_TRUE(s.game.winScript->IsShown());

    InGameScript& hud = *s.game.inGameScript;
    for (const char* name : {"Hint", "Pause", "NewGame", "Exit"}) {
        for (platform::GameObject* layout : {hud.landscapePanel}) {
            for (platform::GameObject* child : layout->GetChildren()) {
                if (child->name != name) continue;
                // Taps the middle of the button's screen rectangle, so the press travels the same
                // way as a finger's and meets the panel first. A button at x 100 and 40 wide is
                // tapped at x 120.
                const auto r = child->GetComponent<platform::RectTransform>()->GetScreenRect();
                s.h.Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
                s.h.StepFrame();
            }
        }
    }
    // Row 6, column 1 is the first b of picture[5], a live tile that would become pos1 if the
    // press reached the board.
    s.TapCell({6, 1});
    EXPECT_EQ(hud.GetFindInt(), 2);
    EXPECT_FALSE(s.game.pauseScript->IsShown());
    EXPECT_FALSE(hud.IsAskPanelShown());
    EXPECT_FALSE(hud.IsAskQuitShown());
    EXPECT_FALSE(s.Rules().pos1);
    // Called directly, as the keyboard would, they refuse too.
    hud.Find();
    hud.Pause();
    hud.New();
    hud.ExitClick();
    EXPECT_EQ(hud.GetFindInt(), 2);
    EXPECT_FALSE(s.game.pauseScript->IsShown());
    EXPECT_FALSE(hud.IsAskPanelShown() || hud.IsAskQuitShown());
}

// Two pictures the sound buttons can be told apart by.
std::map<std::string, platform::Sprite> SoundPictures() {
    // One 4 by 2 texture cut into a left and a right half. The two sprites differ only in their
    // rectangle, which is enough for them to compare unequal.
    auto texture = std::make_shared<platform::Texture>(platform::PixelImage(4, 2));
    return {{"icon_sound_on", platform::Sprite(texture, {0, 0, 2, 2})},
            {"icon_sound_off", platform::Sprite(texture, {2, 0, 2, 2})}};
}

// What each sound picture and the stored switch say, and what is heard.
void ExpectSound(FlowGame& g, bool on, const std::string& where) {
    const InGameScript& hud = *g.game.inGameScript;
    const platform::Sprite& want = on ? hud.soundOnTexture : hud.SoundOffTexture;
    EXPECT_EQ(g.h->audio.GetListenerVolume(), on ? 1.0f : 0.0f) << where;
    EXPECT_TRUE(hud.soundImage1->sprite == want) << where;
    EXPECT_TRUE(hud.soundImage2->sprite == want) << where;
    // Guards the dereference below. A failed ASSERT leaves only this helper, so the calling test
    // carries on with its next press.
    ASSERT_NE(MainButton::Main(), nullptr);
    EXPECT_TRUE(MainButton::Main()->soundImage->sprite == want) << where;
}

// Each order is played press by press against a plain bool that flips every time. Whichever button
// was pressed, the stored switch, the volume and all three pictures must match that bool.
TEST(Hud, TheTwoSoundTogglesTheStoreAndTheVolumeAgreeInEveryOrder) {
    // H: the HUD's button; M: the menu's.
    for (const std::string order : {"HHMM", "HMHM", "MHHM", "MMH", "HM"}) {
        platform::MemoryPreferenceStore store;
        bool on = true;
        {
            FlowGame g(store, SoundPictures());
            // If the two pictures were equal, ExpectSound could not tell on from off and its
            // picture checks would pass regardless.
            ASSERT_FALSE(g.game.inGameScript->soundOnTexture == g.game.inGameScript->SoundOffTexture);
            ExpectSound(g, on, order + " at start");
            for (std::size_t k = 0; k < order.size(); ++k) {
                // The count keeps growing during a game, so each press is judged by the difference
                // it makes.
                const int clicksBefore = g.SoundCount("click");
                if (order[k] == 'H') g.game.inGameScript->SoundClick();
                else MainButton::Main()->ChangeSound();
                on = !on;
                // The fallback of -1 matches neither state, so a switch that was never stored
                // fails here.
                EXPECT_EQ(store.GetInt("sound", -1), on ? 1 : 0) << order << " press " << k;
                // Heard only when the press turns the sound on.
                EXPECT_EQ(g.SoundCount("click") - clicksBefore, on ? 1 : 0) << order << " press " << k;
                ExpectSound(g, on, order + " press " + std::to_string(k));
            }
        }
        // The first game has ended with its scope, so this one knows the state only from the
        // store. "MMH" has an odd number of presses and checks that off survives a restart; the
        // other orders end on.
        FlowGame again(store, SoundPictures());
        ExpectSound(again, on, order + " after a restart");
    }
}

TEST(Hud, TheMenuToggleWaitsOutAPauseOrAQuestionTheHudToggleDoesNot) {
    platform::MemoryPreferenceStore store;
    FlowGame g(store);
    g.PressLevel(1);
    g.game.inGameScript->Pause();
    MainButton::Main()->ChangeSound();
    // Still 1, the value from the start: the menu's toggle did nothing during the pause.
    EXPECT_EQ(store.GetInt("sound", -1), 1);
    g.game.inGameScript->SoundClick();
    EXPECT_EQ(store.GetInt("sound", -1), 0);
    g.game.pauseScript->UnPause();
    g.game.inGameScript->ExitClick();
    // With the pause over, the exit question is now what blocks the menu's toggle, and the 0 set
    // by the HUD stays.
    MainButton::Main()->ChangeSound();
    EXPECT_EQ(store.GetInt("sound", -1), 0);
}

TEST(Hud, TheRateButtonOpensTheStorePageOfAPlainIdentifierOncePerSecond) {
    {
        GameTestScene s;
        s.StartLevel(1);
        s.game.inGameScript->RateClick();
        s.game.inGameScript->RateClick();  // a double tap
        // Half a second after the first press, the third is still refused. The next comes at 1.1
        // seconds and opens the page, which also shows that refused presses do not start the
        // second over.
        s.h.StepSeconds(0.5);
        s.game.inGameScript->RateClick();
        const std::string page = std::string(InGameScript::kStoreDetailsAddress) + "com.pawpath.game";
        EXPECT_EQ(s.h.application.GetOpenedUrls(), std::vector<std::string>{page});
        s.h.StepSeconds(0.6);
        s.game.inGameScript->RateClick();
        EXPECT_EQ(s.h.application.GetOpenedUrls(), (std::vector<std::string>{page, page}));
    }
    // Each of these is empty or holds a character that does not belong in a plain identifier, such
    // as a slash, space, ampersand, hash or accented letter. Nothing is opened at all, not even a
    // trimmed or escaped form.
    for (const std::string bad : {"", "com.x/../evil", "a b", "id&x=1", "com.pawpath.game#frag", "ví.dụ"}) {
        GameTestScene s;
        s.h.application.identifier = bad;
        s.StartLevel(1);
        s.game.inGameScript->RateClick();
        EXPECT_TRUE(s.h.application.GetOpenedUrls().empty()) << bad;
    }
}

TEST(Hud, TheOrientationButtonSwitchesTheLayoutBothWaysAndTheCopiesStayInStep) {
    GameTestScene s;
    s.StartLevel(1);
    InGameScript& hud = *s.game.inGameScript;
    ASSERT_TRUE(hud.IsLandscapeLayout());
    s.game.inGameScript->RotationGame();
    // The layout is read only after 0.6 seconds, which leaves the switch time to finish.
    s.h.StepSeconds(0.6);
    EXPECT_FALSE(hud.landscapePanel->IsActiveSelf());
    EXPECT_TRUE(hud.portraitPanel->IsActiveSelf());
    EXPECT_TRUE(s.h.application.HasLogged("RotationGame"));
    // Spent while the portrait layout is showing, yet the hidden landscape label must drop to 1 as
    // well, ready for the switch back.
    hud.Find();
    EXPECT_EQ(HintTexts(hud), (std::vector<std::string>{"1", "1"}));
    s.game.inGameScript->RotationGame();
    s.h.StepSeconds(0.6);
    EXPECT_TRUE(hud.IsLandscapeLayout());
    EXPECT_TRUE(hud.landscapePanel->IsActiveSelf());
}

}  // namespace
}  // namespace pawpath
