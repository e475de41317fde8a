// The statistics on the headless scene: the figures after a scripted run of
// levels equal what was played, each level's end is one write, the panel
// lists the timed best times and resets only after its question, and the
// figures survive a restart.
#include <gtest/gtest.h>

#include "flow/screens/InGameScript.h"
#include "flow/MainState.h"
#include "flow/screens/RelaxedMode.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/screens/StatisticsPanel.h"
#include "flow/widgets/UndoButton.h"
#include "flow/screens/WinScript.h"
#include "persistence/Settings.h"
#include "persistence/Statistics.h"
#include "platform/GameObject.h"
#include "platform/headless/MemoryPreferenceStore.h"
#include "platform/ui/Text.h"
#include "rules/TypeAction.h"
#include "support/FlowGame.h"
#include "support/GameTestScene.h"
#include "support/RecordingAds.h"

namespace pawpath {
namespace {

BoardPicture TwoPairs() {
    BoardPicture picture;
    picture.fill(".........");
    picture[0] = "aa.....bb";
    return picture;
}

// Level 1 won in 40 s after a hint, a pair, its undo and both pairs; level 2
// lost by time; level 3 won in relaxed mode after 20 s; level 4 left by the
// new-game question with one pair removed.
void PlayScript(GameTestScene& s) {
    s.StartLevel(1);
    s.LoadBoard(TwoPairs());
    s.game.AskHint();
    s.TapPair({1, 1}, {1, 2});
    s.h.StepSeconds(0.3);
    ASSERT_TRUE(s.game.undoButton->Press());
    s.h.StepSeconds(39.7 - s.h.scene.time.time);
    s.TapPair({1, 1}, {1, 2});
    s.TapPair({1, 8}, {1, 9});
    s.h.StepSeconds(0.3);
    ASSERT_TRUE(s.game.winScript->IsShown());

    s.StartLevel(2);
    s.h.clock.SetFrameSeconds(0.25);
    s.h.StepSeconds(600.0);
    ASSERT_EQ(MainState::state, MainState::State::GameOver);
    s.h.clock.SetFrameSeconds(1.0 / 60.0);

    RelaxedMode::Set(true);
    s.StartLevel(3);
    s.LoadBoard(TwoPairs());
    s.h.StepSeconds(20.0);
    s.TapPair({1, 1}, {1, 2});
    s.TapPair({1, 8}, {1, 9});
    s.h.StepSeconds(0.3);
    ASSERT_TRUE(s.game.winScript->IsShown());
    RelaxedMode::Set(false);

    s.StartLevel(4);
    s.LoadBoard(TwoPairs());
    s.TapPair({1, 1}, {1, 2});
    s.h.StepSeconds(0.3);
    s.game.inGameScript->New();
    s.game.inGameScript->OKReplay();
}

TEST(Statistics, TheFiguresOfAScriptedRunEqualWhatWasPlayed) {
    // No interstitial may cover the board between the scripted levels.
    RecordingAds ads;
    GameTestScene s;
    PlayScript(s);
    const Statistics::Totals t = Statistics::Read();
    EXPECT_EQ(t.won, 2);
    EXPECT_EQ(t.lost, 1);
    EXPECT_EQ(t.hints, 1) << "the undo's hint is counted as an undo";
    EXPECT_EQ(t.undos, 1);
    EXPECT_EQ(t.pairs, 3 + 2 + 1);
    // From each start to each end: 40 s, the 592 s of level 2's clock, 20 s
    // and a little over half a second; the minutes after a loss are not play.
    EXPECT_NEAR(t.seconds, 40 + 592 + 20 + 1, 2.0);
    EXPECT_EQ(Settings::GetBestTime(1), 40);
    EXPECT_EQ(Settings::GetBestTime(3), 0) << "a relaxed win keeps no best time";
    EXPECT_FALSE(Statistics::IsLevelOpen());
}

TEST(Statistics, EachLevelEndIsOneWrite) {
    GameTestScene s;
    s.StartLevel(1);
    s.LoadBoard(TwoPairs());
    s.TapPair({1, 1}, {1, 2});
    s.TapPair({1, 8}, {1, 9});
    const int before = s.h.memoryPreferences.GetWriteCount();
    Statistics::EndLevel(Statistics::Outcome::Won, s.h.scene.time.time);
    EXPECT_EQ(s.h.memoryPreferences.GetWriteCount(), before + 1);
    Statistics::EndLevel(Statistics::Outcome::Won, s.h.scene.time.time);
    EXPECT_EQ(s.h.memoryPreferences.GetWriteCount(), before + 1) << "a level ends once";
    EXPECT_EQ(Statistics::Read().won, 1);
    EXPECT_EQ(Statistics::Read().pairs, 2);
}

TEST(Statistics, DamagedFiguresReadAsZeroAndNeverOverflow) {
    GameTestScene s;
    s.h.memoryPreferences.SetInt(Statistics::kLost, -5);
    s.h.memoryPreferences.SetString(Statistics::kHints, "many");
    s.h.memoryPreferences.SetInt(Statistics::kPairs, 2147483647);
    EXPECT_EQ(Statistics::Read().lost, 0);
    EXPECT_EQ(Statistics::Read().hints, 0);
    s.StartLevel(1);
    s.LoadBoard(TwoPairs());
    s.TapPair({1, 1}, {1, 2});
    s.h.StepSeconds(0.3);
    Statistics::EndLevel(Statistics::Outcome::Lost, s.h.scene.time.time);
    EXPECT_EQ(Statistics::Read().lost, 1);
    EXPECT_EQ(Statistics::Read().pairs, 2147483647);
}

TEST(Statistics, ThePanelListsBestTimesAndResetsOnlyAfterItsQuestion) {
    platform::MemoryPreferenceStore store;
    store.SetInt("besttime3", 75);
    store.SetInt("besttime12", 3725);
    store.SetInt(Statistics::kWon, 14);
    store.SetInt(Statistics::kSeconds, 4000);
    FlowGame g(store);
    StatisticsPanel& panel = *g.game.statisticsPanel;
    ASSERT_FALSE(panel.IsShown());
    g.Click(*g.h->scene.Find("OpenStatistics"));
    ASSERT_TRUE(panel.IsShown());
    EXPECT_EQ(panel.figures[0].name->text, "Levels won");
    EXPECT_EQ(panel.figures[0].value->text, "14");
    EXPECT_EQ(panel.figures[5].value->text, "1:06:40");
    ASSERT_EQ(panel.ShownBestTimes(), 2);
    EXPECT_EQ(panel.bestLines[0].name->text, "Level 3");
    EXPECT_EQ(panel.bestLines[0].value->text, "1:15");
    EXPECT_EQ(panel.bestLines[1].name->text, "Level 12");
    EXPECT_EQ(panel.bestLines[1].value->text, "1:02:05");

    const auto click = [&](const char* name) {
        const platform::GameObject* button = g.h->scene.Find(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->IsActiveInHierarchy()) << name;
        g.Click(*button);
    };
    click("Reset");
    EXPECT_TRUE(panel.IsAskShown()) << "a reset asks first";
    EXPECT_EQ(Statistics::Read().won, 14);
    click("No");
    EXPECT_FALSE(panel.IsAskShown());
    EXPECT_EQ(Statistics::Read().won, 14);
    EXPECT_EQ(store.GetInt("besttime12"), 3725);

    click("Reset");
    click("Yes");
    EXPECT_FALSE(panel.IsAskShown());
    EXPECT_EQ(Statistics::Read().won, 0);
    EXPECT_EQ(Statistics::Read().seconds, 0);
    EXPECT_FALSE(store.HasKey("besttime3"));
    EXPECT_EQ(panel.ShownBestTimes(), 0);
    EXPECT_EQ(panel.figures[0].value->text, "0");
    EXPECT_EQ(panel.bestHeading.value->text, "No timed level won yet");

    // The back key closes the panel, as the close button does.
    g.h->PressBack();
    EXPECT_FALSE(panel.IsShown());
    EXPECT_TRUE(g.game.selectLevelScript->IsShown());
}

TEST(Statistics, TheFiguresSurviveARestart) {
    platform::MemoryPreferenceStore store;
    {
        FlowGame g(store);
        g.PressLevel(1);
        g.game.AskHint();
        g.h->StepSeconds(12.0);
        g.game.inGameScript->New();
        g.game.inGameScript->OKReplay();
    }
    FlowGame next(store);
    const Statistics::Totals t = Statistics::Read();
    EXPECT_EQ(t.hints, 1);
    EXPECT_NEAR(t.seconds, 12, 1);
    next.Click(*next.h->scene.Find("OpenStatistics"));
    EXPECT_EQ(next.game.statisticsPanel->figures[2].value->text, "1");
}

}  // namespace
}  // namespace pawpath
