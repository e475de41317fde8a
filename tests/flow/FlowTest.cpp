// The whole game's flow on the headless scene: the first start, the ways a
// level ends, pause and the questions, focus loss and the back key.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/CuberCreater.h"
#include "effects/TypeWater.h"
#include "flow/screens/InGameScript.h"
#include "flow/screens/LostScript.h"
#include "flow/MainCanvas.h"
#include "flow/MainState.h"
#include "flow/screens/PauseScript.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/screens/WinScript.h"
#include "flow/timer/bar.h"
#include "persistence/Settings.h"
#include "platform/GameObject.h"
#include "board/Tile.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/TypeAction.h"
#include "support/FlowGame.h"
#include "scene/assets/GameAssetLoader.h"
#include "support/GameTestScene.h"
#include "support/RecordingAds.h"

namespace pawpath {
namespace {

using State = MainState::State;

TEST(Flow, FirstStartOnAnEmptyStoreShowsTheLevelSelectWithOnlyLevelOneOpen) {
    platform::MemoryPreferenceStore store;
    FlowGame g(store);
    EXPECT_TRUE(g.game.selectLevelScript->IsShown());
    EXPECT_EQ(MainState::state, State::Home);
    EXPECT_FALSE(MainState::allowButton);
    EXPECT_TRUE(g.game.selectLevelScript->IsLevelOpen(1));
    EXPECT_FALSE(g.game.selectLevelScript->IsLevelOpen(2));
    // The fallback of -1 differs from both expected values, so these checks prove that the first
    // start wrote the keys.
    EXPECT_EQ(store.GetInt("maxlevel", -1), 1);
    EXPECT_EQ(store.GetInt("loadsave", -1), 0);

    // A locked level does not start; the open one does, a quarter second later.
    g.PressLevel(2);
    EXPECT_TRUE(g.game.selectLevelScript->IsShown());
    g.PressLevel(1);
    EXPECT_FALSE(g.game.selectLevelScript->IsShown());
    EXPECT_EQ(MainState::state, State::Ingame);
    EXPECT_TRUE(MainState::allowButton);
    EXPECT_EQ(g.game.inGameScript->levelText->text, "Level 1/150");
    EXPECT_EQ(store.GetInt("level", -1), 1);
    EXPECT_FLOAT_EQ(g.game.barScript->GetDuration(), 596.0f);
}

TEST(Flow, TheBannerShowsOverMenusAndPanelsAndHidesInPlay) {
    // Created before the game, so the calls made for the very first screen are recorded as well.
    RecordingAds ads;
    platform::MemoryPreferenceStore store;
    FlowGame g(store);
    EXPECT_TRUE(ads.bannerShown);
    g.PressLevel(1);
    EXPECT_FALSE(ads.bannerShown);
    g.game.inGameScript->Pause();
    EXPECT_TRUE(ads.bannerShown);
    g.game.pauseScript->UnPause();
    EXPECT_FALSE(ads.bannerShown);
    g.game.inGameScript->New();
    EXPECT_TRUE(ads.bannerShown);
    // From here the list holds only what OKReplay asks for. One entry means one interstitial and
    // no second request for the banner, which the question had already brought up.
    ads.calls.clear();
    g.game.inGameScript->OKReplay();
    EXPECT_EQ(ads.calls, std::vector<std::string>{"ShowInterstitial"});
    EXPECT_TRUE(ads.bannerShown);
}

// The win panel shows the time the level took and keeps the fewest seconds.
TEST(Flow, TheBestTimeOfALevelIsKeptAndOnlyBeatenByAFasterWin) {
    GameTestScene s;
    // Plays level 2 down to one pair, waits, then removes that pair. The last 0.3 s outlasts the
    // quarter second a removal takes, so the win panel is filled in when its text is read.
    const auto winAfter = [&s](double seconds) {
        s.StartLevel(2);
        s.LeaveOnePair();
        s.h.StepSeconds(seconds);
        s.TapPair({1, 1}, {1, 2});
        s.h.StepSeconds(0.3);
        return s.game.winScript->timeText->text;
    };
    EXPECT_EQ(winAfter(40.0), "Time 0:40  New best!");
    // Times are kept in whole seconds, so 70 reads 1:10. Being slower, this win leaves the stored
    // 40 alone, while the 12 further down replaces it.
    EXPECT_EQ(winAfter(70.0), "Time 1:10  Best 0:40");
    EXPECT_EQ(s.h.memoryPreferences.GetInt("besttime2"), 40);
    EXPECT_EQ(winAfter(12.0), "Time 0:12  New best!");
    EXPECT_EQ(s.h.memoryPreferences.GetInt("besttime2"), 12);
}

// Quitting while the last pair is in its quarter second keeps the win: the
// board left to save is empty, and the next start must not replay the level.
TEST(Flow, AQuitWithTheLastPairInFlightKeepsTheWinNotAnEmptyBoard) {
    GameTestScene s;
    // Makes level 2 the newest open level, so a kept win shows as a rise to 3.
    s.h.memoryPreferences.SetInt("maxlevel", 2);
    s.StartLevel(2);
    s.LeaveOnePair();
    s.TapPair({1, 1}, {1, 2});
    s.game.inGameScript->ExitClick();
    // No frame is stepped after the tap, so the pair is still being removed when the quit is
    // confirmed.
    s.game.inGameScript->AskExitOK();
    EXPECT_EQ(MainState::state, State::Waiting);
    EXPECT_EQ(s.h.memoryPreferences.GetInt("maxlevel"), 3);
    EXPECT_EQ(s.h.memoryPreferences.GetInt("loadsave", 0), 0) << "no board to continue";
    // Goes past the end of the removal. Its late finish finds the state Waiting and must not bring
    // up the win panel.
    s.h.StepSeconds(0.5);
    EXPECT_FALSE(s.game.winScript->IsShown()) << "the state is no longer Ingame";
}

TEST(Flow, LevelTimeFollowsTheLevelAndNeverDropsBelow200) {
    GameTestScene s;
    const SelectLevelScript& select = *s.game.selectLevelScript;
    // The values follow 600 - 4 x level with a floor of 200: level 50 gives 400, level 99 gives
    // 204, and level 151 would give -4 but gets 200.
    const std::pair<int, float> table[] = {{1, 596}, {2, 592}, {50, 400}, {99, 204}, {100, 200}, {151, 200}};
    for (const auto& [level, seconds] : table) EXPECT_FLOAT_EQ(select.GetTime(static_cast<float>(level)), seconds) << level;
}

TEST(Flow, TheTimerLosesLevelOneAfter600SecondsAndLevel120After200) {
    // Level 1 has a limit of 596 yet is lost at 600. That fits a clock counting in steps of five
    // seconds: 119 steps make 595, still short of 596, and the next makes 600. The limit of 200 is
    // met exactly after 40 steps.
    for (const auto& [level, lostAt] : {std::pair{1, 600.0}, std::pair{120, 200.0}}) {
        GameTestScene s;
        s.StartLevel(level);
        s.h.StepSeconds(5.05);
        // After 5.05 s exactly 5 are counted, so the bar moves by steps and not by the time in
        // between.
        EXPECT_NEAR(s.game.barScript->barImage->fillAmount, 1.0f - 5.0f / s.game.barScript->GetDuration(), 1e-5f);
        // 5.05 + (lostAt - 5.2) stops 0.15 s before the expected loss, and the next 0.3 s ends
        // 0.15 s after it. A loss outside that window fails on one side or the other.
        s.h.StepSeconds(lostAt - 5.2);
        EXPECT_EQ(MainState::state, State::Ingame) << level << " lost early";
        s.h.StepSeconds(0.3);
        EXPECT_EQ(MainState::state, State::GameOver) << level;
        EXPECT_TRUE(s.game.lostScript->IsShown());
        EXPECT_FALSE(MainState::allowButton);
        EXPECT_TRUE(s.Rules().isGameOver);
        EXPECT_EQ(s.Sounds().back(), "lose");
        EXPECT_FLOAT_EQ(s.game.barScript->barImage->fillAmount, 0.0f);
    }
}

// Progress after a win: raised only when the won level is the newest one,
// and never past 150.
TEST(Flow, WinningRaisesMaxLevelOnlyForTheNewestLevelUpTo150) {
    // The level played, the highest open level stored beforehand, and the one expected after the
    // win. Winning 3 with 9 open leaves 9; winning 149 as the newest gives 150.
    struct Case {
        int level, maxLevel, expected;
    };
    for (const Case c : {Case{1, 1, 2}, Case{3, 9, 9}, Case{149, 149, 150}, Case{150, 150, 150}}) {
        GameTestScene s;
        s.h.memoryPreferences.SetInt("maxlevel", c.maxLevel);
        s.StartLevel(c.level);
        s.LeaveOnePair();
        s.TapPair({1, 1}, {1, 2});
        // Longer than the quarter second of a removal, so the win has been handled when the checks
        // run.
        s.h.StepSeconds(0.3);
        EXPECT_EQ(MainState::state, State::GameOver);
        EXPECT_TRUE(s.game.winScript->IsShown());
        EXPECT_FALSE(MainState::allowButton);
        EXPECT_EQ(s.h.memoryPreferences.GetInt("maxlevel"), c.expected) << "level " << c.level;
        EXPECT_EQ(s.Sounds().back(), "win");
    }
}

TEST(Flow, ContinueFrom150StartsLevel151AndHomeShowsTheLevelSelect) {
    GameTestScene s;
    s.h.memoryPreferences.SetInt("maxlevel", 150);
    s.StartLevel(150);
    s.LeaveOnePair();
    s.TapPair({1, 1}, {1, 2});
    s.h.StepSeconds(0.3);
    // Continue does not stop at the last numbered level: 151 starts and is stored as the current
    // level, while the label still counts to 150.
    s.game.winScript->ContinueButton();
    EXPECT_EQ(MainState::state, State::Ingame);
    EXPECT_FALSE(s.game.winScript->IsShown());
    EXPECT_EQ(s.h.memoryPreferences.GetInt("level"), 151);
    EXPECT_EQ(s.game.inGameScript->levelText->text, "Level 151/150");
    // A full new board: 16 rows of 9 tiles are 144, which makes 72 pairs.
    EXPECT_EQ(s.Rules().winValue, 72);
    EXPECT_FLOAT_EQ(s.game.barScript->barImage->fillAmount, 1.0f);

    // Wins level 151 as well, so the last check shows that even this does not lift maxlevel above
    // 150.
    s.LeaveOnePair();
    s.TapPair({1, 1}, {1, 2});
    s.h.StepSeconds(0.3);
    s.game.winScript->HomeButton();
    EXPECT_EQ(MainState::state, State::Home);
    EXPECT_TRUE(s.game.selectLevelScript->IsShown());
    EXPECT_EQ(s.h.memoryPreferences.GetInt("maxlevel"), 150);
}

TEST(Flow, APairStillBeingRemovedWhenTimeRunsOutDoesNotWin) {
    GameTestScene s;
    s.game.selectLevelScript->timeLimitOverride = 5.0f;
    s.StartLevel(1);
    s.LeaveOnePair();
    // The pair is tapped at 4.9 s and needs a quarter second, so it would be gone at about 5.15,
    // after the loss at 5. The loss comes first and must stand.
    s.h.StepSeconds(4.9);
    // Drops the earlier sounds, so the search for "win" below covers just the removal and the
    // loss.
    s.ClearSounds();
    s.TapPair({1, 1}, {1, 2});
    s.h.StepSeconds(0.5);
    EXPECT_TRUE(s.game.lostScript->IsShown());
    EXPECT_FALSE(s.game.winScript->IsShown());
    EXPECT_EQ(MainState::state, State::GameOver);
    EXPECT_EQ(s.h.memoryPreferences.GetInt("maxlevel"), 1);
    for (const std::string& sound : s.Sounds()) EXPECT_NE(sound, "win");
    // The two tiles still went from view.
    EXPECT_FALSE(s.TileAt({1, 1}).GetGameObject().IsActiveSelf());
}

TEST(Flow, APauseOfAThousandSecondsDoesNotMoveTheLoss) {
    GameTestScene s;
    s.game.selectLevelScript->timeLimitOverride = 10.0f;
    s.StartLevel(1);
    // 3 s before the pause and 6.8 after it make 9.8 s of play, just under the limit of 10. The
    // last 0.4 s brings it to 10.2. Any part of the thousand paused seconds that counted would
    // lose the level early.
    s.h.StepSeconds(3.0);
    s.game.inGameScript->Pause();
    EXPECT_TRUE(s.game.pauseScript->IsShown());
    EXPECT_FALSE(MainState::allowButton);
    s.h.StepSeconds(1000.0);
    EXPECT_EQ(MainState::state, State::Ingame);
    s.game.pauseScript->UnPause();
    EXPECT_TRUE(MainState::allowButton);
    s.h.StepSeconds(6.8);
    EXPECT_EQ(MainState::state, State::Ingame);
    s.h.StepSeconds(0.4);
    EXPECT_EQ(MainState::state, State::GameOver);
}

TEST(Flow, AWinOrALossClosesAnOpenQuestionAndKeepsTheHudClosed) {
    {
        GameTestScene s;
        s.StartLevel(1);
        s.LeaveOnePair();
        // The win is already on its way when the question opens, and the question must not hold it
        // up.
        s.TapPair({1, 1}, {1, 2});
        s.game.inGameScript->New();  // in the quarter second of the removal
        EXPECT_TRUE(s.game.inGameScript->IsAskPanelShown());
        s.h.StepSeconds(0.3);
        EXPECT_TRUE(s.game.winScript->IsShown());
        EXPECT_FALSE(s.game.inGameScript->IsAskPanelShown());
    }
    {
        GameTestScene s;
        s.game.selectLevelScript->timeLimitOverride = 5.0f;
        s.StartLevel(1);
        s.game.inGameScript->ExitClick();
        // The clock goes on while the quit question is open, so the limit of 5 s is reached
        // underneath it.
        s.h.StepSeconds(5.1);
        EXPECT_TRUE(s.game.lostScript->IsShown());
        EXPECT_FALSE(s.game.inGameScript->IsAskQuitShown());
        // Under the panel nothing of the HUD acts: no pause that would
        // freeze the next level, no question that could not be closed.
        s.game.inGameScript->Pause();
        s.game.inGameScript->ExitClick();
        s.game.inGameScript->New();
        EXPECT_FALSE(s.game.pauseScript->IsShown());
        EXPECT_FALSE(s.game.inGameScript->IsAskQuitShown());
        EXPECT_FALSE(s.game.inGameScript->IsAskPanelShown());
        // Starts the level again from the lose panel. A time scale of 1 confirms that the refused
        // pause left nothing behind.
        s.game.lostScript->TryAgainButton();
        EXPECT_EQ(MainState::state, State::Ingame);
        EXPECT_TRUE(MainState::allowButton);
        EXPECT_FLOAT_EQ(s.h.scene.time.timeScale, 1.0f);
    }
}

// Whatever leads back to rest while paused, the next level must not start
// frozen or with its buttons blocked.
TEST(Flow, TheReturnToRestUndoesAPause) {
    GameTestScene s;
    s.StartLevel(3);
    s.game.inGameScript->Pause();
    s.game.mainCanvas->Reset(false, false);
    // A pause leaves several marks: the time scale, the panel, the rules' own flag and the two
    // blocking objects. They are separate, so a reset that forgot one would still pass the checks
    // of the others.
    EXPECT_FLOAT_EQ(s.h.scene.time.timeScale, 1.0f);
    EXPECT_FALSE(s.game.pauseScript->IsShown());
    EXPECT_FALSE(s.Rules().isPause);
    EXPECT_FALSE(s.h.scene.Find("BlockBoard")->IsActiveSelf());
    EXPECT_FALSE(s.h.scene.Find("BlockTop")->IsActiveSelf());
}

TEST(Flow, TheNewGameQuestionLeadsToTheLevelSelectWithTapsClosed) {
    GameTestScene s;
    s.StartLevel(4);
    s.game.inGameScript->New();
    EXPECT_FALSE(MainState::allowButton);
    // Cancel has to reopen the taps that the question closed, or play could not go on.
    s.game.inGameScript->Cancel();
    EXPECT_TRUE(MainState::allowButton);
    s.game.inGameScript->New();
    s.game.inGameScript->OKReplay();
    EXPECT_TRUE(s.game.selectLevelScript->IsShown());
    // The state stays Ingame under the level select, so here it is allowButton and not the state
    // that keeps the board from taking taps.
    EXPECT_EQ(MainState::state, State::Ingame);
    EXPECT_FALSE(MainState::allowButton);
    // With the state still Ingame, a clock left counting could run the old level to its loss
    // behind the level select.
    EXPECT_FALSE(s.game.barScript->IsCounting());
}

TEST(Flow, FocusLossOrTheBackgroundPausesPlayAndTheClockStops) {
    // The two signals are tried one at a time, since either alone has to pause the game.
    for (const bool viaBackground : {false, true}) {
        GameTestScene s;
        s.StartLevel(1);
        s.game.inGameScript->ExitClick();  // a question open does not keep the clock going
        // Starting the level and opening the question may sound; dropping those leaves what the
        // pause itself plays, which must be nothing.
        s.ClearSounds();
        if (viaBackground) s.h.scene.SendApplicationPause(true);
        else s.h.scene.SendApplicationFocus(false);
        EXPECT_TRUE(s.game.pauseScript->IsShown());
        EXPECT_TRUE(s.Sounds().empty()) << "nothing was pressed, so nothing clicks";
        EXPECT_FALSE(s.game.inGameScript->IsAskQuitShown());
        EXPECT_FLOAT_EQ(s.h.scene.time.timeScale, 0.0f);
        // Longer than the 600 s in which level 1 is lost, so a clock that went on would show as a
        // game over.
        s.h.StepSeconds(700.0);
        EXPECT_EQ(MainState::state, State::Ingame);
        EXPECT_FLOAT_EQ(s.game.barScript->GetElapsed(), 0.0f);
        // Coming back does not resume by itself.
        s.h.scene.SendApplicationFocus(true);
        // Both signals of a return are sent in both cases, so neither of them may lift the pause,
        // not even the one that did not cause it.
        s.h.scene.SendApplicationPause(false);
        EXPECT_TRUE(s.game.pauseScript->IsShown());
    }
}

TEST(Flow, TheBackKeyPausesResumesAndCancelsQuestions) {
    GameTestScene s;
    s.StartLevel(1);
    s.h.PressBack();
    EXPECT_TRUE(s.game.pauseScript->IsShown());
    s.h.PressBack();
    EXPECT_FALSE(s.game.pauseScript->IsShown());
    EXPECT_TRUE(MainState::allowButton);
    s.game.inGameScript->ExitClick();
    // An open question takes the back key first: it is cancelled and no pause panel appears. With
    // nothing open, the same key pauses.
    s.h.PressBack();
    EXPECT_FALSE(s.game.inGameScript->IsAskQuitShown());
    EXPECT_FALSE(s.game.pauseScript->IsShown());
    EXPECT_TRUE(MainState::allowButton);
}

// The first seconds of a level belong to the wave that brings the tiles in:
// taps are closed, yet the clock runs. The pause, the back key and a lost
// focus must still stop it there, and the wave must not open taps under the
// pause panel when it ends.
TEST(Flow, ThePauseTheBackKeyAndAFocusLossStopTheClockDuringTheWave) {
    const std::vector<std::pair<const char*, std::function<void(GameTestScene&)>>> ways = {
        {"pause button", [](GameTestScene& s) { s.game.inGameScript->Pause(); }},
        {"back key", [](GameTestScene& s) { s.h.PressBack(); }},
        {"focus lost", [](GameTestScene& s) { s.h.scene.SendApplicationFocus(false); }},
    };
    for (const auto& [name, pause] : ways) {
        SCOPED_TRACE(name);
        // The explicit GameTuning{} gives the level its wave; a scene built without it has its
        // taps open as soon as the level starts.
        GameTestScene s(1, GameTuning{});
        s.StartLevel(1);
        s.h.StepSeconds(0.3);
        // If the wave were already over, the checks below would pass without testing anything.
        ASSERT_TRUE(s.game.typeWater->IsRunning());
        ASSERT_FALSE(MainState::allowButton);
        pause(s);
        // At once, not when the wave is over.
        EXPECT_TRUE(s.game.pauseScript->IsShown());
        EXPECT_FLOAT_EQ(s.h.scene.time.timeScale, 0.0f);
        // Far longer than the wave, but no game time passes, so neither the wave nor the clock may
        // move.
        s.h.StepSeconds(60.0);
        EXPECT_FLOAT_EQ(s.game.barScript->GetElapsed(), 0.0f);
        EXPECT_FALSE(MainState::allowButton) << "the wave ended under the pause panel and opened the taps";
        // Resumed, the wave still has tiles to bring in: taps open only then.
        s.game.pauseScript->UnPause();
        // Still running after a minute of pause: the wave was held and not played out of sight.
        EXPECT_TRUE(s.game.typeWater->IsRunning());
        EXPECT_FALSE(MainState::allowButton);
        // The limit of 600 frames turns a wave that never ends into a failed check instead of an
        // endless loop.
        for (int frame = 0; frame < 600 && !MainState::allowButton; ++frame) s.h.StepFrame();
        EXPECT_FALSE(s.game.typeWater->IsRunning());
        EXPECT_TRUE(MainState::allowButton);
    }
}

TEST(Flow, TheWaveEndingInTheFrameOfAPauseLeavesTheTapsClosed) {
    // The frames the wave takes on this board, to pause in its very last ones.
    int frames = 0;
    {
        // Built with the same arguments as the scenes below, so that the wave takes the same
        // number of frames there. The block ends this scene before the next one starts, as
        // MainState is shared by them all.
        GameTestScene s(1, GameTuning{});
        s.StartLevel(1);
        while (!MainState::allowButton && frames < 600) {
            s.h.StepFrame();
            ++frames;
        }
        ASSERT_LT(frames, 600);
    }
    // Tries the last three frames in turn. With a wave of 120 frames the key would come after 117,
    // 118 and 119, the last being the very frame in which the taps would open.
    for (int before = frames - 3; before < frames; ++before) {
        SCOPED_TRACE("back key in frame " + std::to_string(before + 1));
        GameTestScene s(1, GameTuning{});
        s.StartLevel(1);
        s.h.StepFrames(before);
        // Confirms that the wave is not over yet; otherwise the key would pause an ordinary level.
        ASSERT_FALSE(MainState::allowButton);
        s.h.PressBack();
        ASSERT_TRUE(s.game.pauseScript->IsShown());
        // Gives a wave that is just ending several frames in which to open the taps wrongly under
        // the panel.
        s.h.StepFrames(5);
        EXPECT_FALSE(MainState::allowButton) << "taps open under the pause panel";
        s.h.PressBack();
        s.h.StepFrames(5);
        EXPECT_FALSE(s.game.pauseScript->IsShown());
        EXPECT_TRUE(MainState::allowButton);
    }
}

// The first button of that name anywhere under `root`.
const platform::GameObject* FindButton(const platform::GameObject& root, const std::string& name) {
    // Goes depth first: a child is compared before its own children, and those before its next
    // sibling. The root itself is not compared, and null means that no object below it has the
    // name.
    for (const platform::GameObject* child : root.GetChildren()) {
        if (child->name == name) return child;
        if (const platform::GameObject* found = FindButton(*child, name)) return found;
    }
    return nullptr;
}

// The end panels' buttons sound as every other button does, pressed through
// the real input.
TEST(Flow, TheEndPanelsButtonsClick) {
    struct Case {
        bool win;
        const char* button;
    };
    for (const Case c : {Case{true, "Continue"}, Case{true, "Home"}, Case{false, "TryAgain"}, Case{false, "Home"}}) {
        SCOPED_TRACE(std::string(c.win ? "win panel, " : "lose panel, ") + c.button);
        GameTestScene s;
        s.game.selectLevelScript->timeLimitOverride = 5.0f;
        s.StartLevel(1);
        if (c.win) {
            s.LeaveOnePair();
            s.TapPair({1, 1}, {1, 2});
            // Just past the quarter second of the removal, so the win panel is up. The other
            // branch waits just past the limit of 5 s for the lose panel.
            s.h.StepSeconds(0.26);
        } else {
            s.h.StepSeconds(5.05);
        }
        const platform::GameObject& panel =
            c.win ? s.game.winScript->GetGameObject() : s.game.lostScript->GetGameObject();
        ASSERT_TRUE(panel.IsActiveSelf());
        const platform::GameObject* button = FindButton(panel, c.button);
        ASSERT_NE(button, nullptr);
        // Forgets the jingle of the win or the loss, so that the sounds left come from the press.
        s.ClearSounds();
        const platform::PixelRect r = button->GetComponent<platform::RectTransform>()->GetScreenRect();
        // Taps the centre of the button's rectangle on screen, so the press has to find its way
        // through layout and input, where a direct call to the handler would skip both.
        s.h.Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        EXPECT_FALSE(panel.IsActiveSelf()) << "the press did not reach the button";
        // Try again starts the level again, and with it the music loop.
        std::vector<std::string> sounds = s.Sounds();
        // The whole list is compared after this, so a button that clicked twice would fail as
        // surely as a silent one.
        std::erase(sounds, std::string("background"));
        EXPECT_EQ(sounds, std::vector<std::string>{"click"});
    }
}

TEST(Flow, ADenseScreenRaisesTheDragThreshold) {
    // At 480 dpi the threshold grows from 10 to 30; at 120 it stays at 10, so a coarse screen does
    // not lower it.
    for (const auto& [dpi, expected] : {std::pair{480.0f, 30}, std::pair{120.0f, 10}}) {
        platform::MemoryPreferenceStore store;
        platform::HeadlessHarness h(store);
        // Density and starting threshold are set before the scene is built, because the scene
        // works out its threshold from them. Fixing the 10 here keeps the expected numbers
        // independent of the input's default.
        h.screen.SetDpi(dpi);
        h.scene.GetInput().dragThreshold = 10;
        GameScene::Build(h.scene, GameAssetLoader::MakePlaceholders(&h.audio));
        h.StepFrame();
        EXPECT_EQ(h.scene.GetInput().dragThreshold, expected) << dpi;
    }
}

}  // namespace
}  // namespace pawpath
