// The auto-play: its gates as one table (the key only in play, one routine
// across levels, the pause left frozen, stopped by a loss or a new game, one
// Continue only on its own win panel and never under an interstitial,
// nothing pressed on an empty hint), and
// a seeded run of the first fourteen levels, every one won, twice alike;
// a level it had a hand in earns no record.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flow/screens/InGameScript.h"
#include "flow/screens/LostScript.h"
#include "flow/MainCanvas.h"
#include "flow/MainState.h"
#include "flow/screens/PauseScript.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/screens/WinScript.h"
#include "persistence/Settings.h"
#include "persistence/Statistics.h"
#include "platform/ui/Text.h"
#include "rules/AutoSelect.h"
#include "rules/AutoSelectRun.h"
#include "rules/TypeAction.h"
#include "services/AdsCalls.h"
#include "support/BoardInvariant.h"
#include "support/GameTestScene.h"

using namespace pawpath;

namespace {

constexpr float kScale = 4.0f;

GameTuning TuningWithAutoPlay(bool wave) {
    GameTuning tuning = wave ? GameTuning{} : TuningWithoutWave();
    tuning.autoPlay.present = true;
    tuning.autoPlay.timeScale = kScale;
    return tuning;
}

// Two pairs side by side: the auto-play wins it in a few game seconds.
BoardPicture TwoPairs() {
    BoardPicture p;
    p.fill(".........");
    p[0] = "aa.......";
    p[1] = "bb.......";
    return p;
}

struct AutoScene {
    explicit AutoScene(const GameTuning& tuning = TuningWithAutoPlay(false)) : s(4, tuning), a(*s.game.autoSelect) {}

    // Level 1 with the small board, and the auto-play started on it.
    void StartSmallLevel(int level = 1) {
        s.StartLevel(level);
        s.LoadBoard(TwoPairs());
        s.h.StepFrame();
    }
    // Steps game time (the auto-play's own scale applies) until `done`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int k = 0; k < maxFrames; ++k) {
            if (done()) return true;
            s.h.StepFrame();
        }
        return done();
    }
    float Scale() const { return s.h.scene.time.timeScale; }

    GameTestScene s;
    AutoSelect& a;
};

}  // namespace

TEST(AutoSelect, Gates) {
    struct Case {
        const char* name;
        std::function<void(AutoScene&)> run;
    };
    const std::vector<Case> cases = {
        {"the key does nothing off the board; a level start switches it on",
         [](AutoScene& g) {
             g.s.h.PressBack();
             EXPECT_FALSE(g.a.IsPlaying());
             EXPECT_EQ(g.Scale(), 1.0f);
             g.StartSmallLevel();
             EXPECT_TRUE(g.a.IsPlaying());
             EXPECT_EQ(g.Scale(), kScale);
             EXPECT_FALSE(g.s.game.pauseScript->IsShown()) << "the key opened the pause";
         }},
        {"the key twice in play stops it and starts it again",
         [](AutoScene& g) {
             g.StartSmallLevel();
             g.s.h.PressBack();
             EXPECT_FALSE(g.a.IsPlaying());
             EXPECT_EQ(g.Scale(), 1.0f);
             g.s.h.StepSeconds(3.0);
             EXPECT_EQ(g.s.Rules().number, 0) << "pairs went while it was off";
             g.s.h.PressBack();
             EXPECT_TRUE(g.a.IsPlaying());
             EXPECT_TRUE(g.StepUntil([&] { return g.s.game.winScript->IsShown(); }));
         }},
        {"one routine across levels: after a won level the key stops it",
         [](AutoScene& g) {
             g.StartSmallLevel();
             ASSERT_TRUE(g.StepUntil([&] { return Settings::GetLevel() == 2 && MainCanvas::Main()->IsPlaying(); }));
             EXPECT_TRUE(g.a.IsPlaying());
             g.s.h.StepSeconds(2.0);
             const int removed = g.s.Rules().number;
             EXPECT_GT(removed, 0) << "it did not go on into the next level";
             g.s.h.PressBack();
             EXPECT_FALSE(g.a.IsPlaying());
             g.s.h.StepSeconds(5.0);
             EXPECT_EQ(g.s.Rules().number, removed) << "a routine went on after the key";
             EXPECT_EQ(g.Scale(), 1.0f);
         }},
        {"the pause stays frozen; its resume gives the speed back",
         [](AutoScene& g) {
             g.s.StartLevel(3);
             g.s.h.StepSeconds(1.0);
             g.s.game.inGameScript->Pause();
             const long long pressed = g.a.GetPairsPressed();
             const long long shown = g.a.GetHintsShown();
             g.s.h.StepFrames(120);
             EXPECT_EQ(g.Scale(), 0.0f);
             EXPECT_EQ(g.a.GetPairsPressed(), pressed);
             EXPECT_EQ(g.a.GetHintsShown(), shown) << "a hint was looked for under the pause";
             g.s.h.PressBack();  // backs out of the pause; the auto-play stays on
             EXPECT_FALSE(g.s.game.pauseScript->IsShown());
             g.s.h.StepFrame();
             EXPECT_TRUE(g.a.IsPlaying());
             EXPECT_EQ(g.Scale(), kScale);
         }},
        {"a loss stops it at scale 1; the next level start resumes it",
         [](AutoScene& g) {
             g.s.StartLevel(3);
             g.s.h.StepSeconds(1.0);
             g.s.game.lostScript->GameOver();
             g.s.h.StepFrame();
             EXPECT_FALSE(g.a.IsPlaying());
             EXPECT_EQ(g.Scale(), 1.0f);
             const long long shown = g.a.GetHintsShown();
             const long long reshuffles = g.s.Rules().reshuffleCount;
             g.s.h.StepSeconds(5.0);
             EXPECT_EQ(g.a.GetHintsShown(), shown);
             EXPECT_EQ(g.s.Rules().reshuffleCount, reshuffles);
             g.s.game.lostScript->TryAgainButton();
             g.s.h.StepFrame();
             EXPECT_TRUE(g.a.IsPlaying());
             EXPECT_EQ(g.Scale(), kScale);
         }},
        {"a new game confirmed stops it on the level select screen",
         [](AutoScene& g) {
             g.s.StartLevel(3);
             g.s.h.StepSeconds(1.0);
             g.s.game.inGameScript->New();
             g.s.game.inGameScript->OKReplay();
             g.s.h.StepFrame();
             EXPECT_TRUE(g.s.game.selectLevelScript->IsShown());
             EXPECT_FALSE(g.a.IsPlaying());
             EXPECT_EQ(g.Scale(), 1.0f);
             g.s.StartLevel(1);
             g.s.h.StepFrame();
             EXPECT_TRUE(g.a.IsPlaying());
         }},
        {"the player's own Continue is not followed by a second",
         [](AutoScene& g) {
             g.StartSmallLevel();
             ASSERT_TRUE(g.StepUntil([&] { return g.s.game.winScript->IsShown(); }));
             g.s.h.StepSeconds(0.2);  // the auto-play is in its wait on the panel now
             ASSERT_TRUE(g.s.game.winScript->IsShown());
             g.s.game.winScript->ContinueButton();
             EXPECT_EQ(Settings::GetLevel(), 2);
             g.s.h.StepSeconds(3.0);
             EXPECT_EQ(Settings::GetLevel(), 2) << "a level was skipped";
             EXPECT_TRUE(g.a.IsPlaying());
         }},
        {"nothing is pressed under an interstitial; Continue comes once it closes",
         [](AutoScene& g) {
             struct CoveringAd : AdsCalls {
                 bool up = true;
                 CoveringAd() { AdsCalls::Set(this); }
                 ~CoveringAd() override { AdsCalls::Set(nullptr); }
                 bool IsInterstitialShowing() const override { return up; }
             } ad;
             g.StartSmallLevel();
             ASSERT_TRUE(g.StepUntil([&] { return g.s.game.winScript->IsShown(); }));
             g.s.h.StepSeconds(5.0);
             EXPECT_EQ(Settings::GetLevel(), 1) << "Continue was pressed under the ad";
             ad.up = false;
             EXPECT_TRUE(g.StepUntil([&] { return Settings::GetLevel() == 2; }));
         }},
        {"the player's own Home is not followed by a Continue",
         [](AutoScene& g) {
             g.StartSmallLevel();
             ASSERT_TRUE(g.StepUntil([&] { return g.s.game.winScript->IsShown(); }));
             g.s.h.StepSeconds(0.2);
             g.s.game.winScript->HomeButton();
             g.s.h.StepSeconds(3.0);
             EXPECT_TRUE(g.s.game.selectLevelScript->IsShown());
             EXPECT_EQ(Settings::GetLevel(), 1);
             EXPECT_FALSE(g.a.IsPlaying());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AutoScene g;
        c.run(g);
    }
}

// A record is the player's: a level the auto-play took even one pair of sets
// no best time and counts in none of the figures; one played by hand does.
TEST(AutoSelect, ALevelItHadAHandInEarnsNoRecord) {
    struct Case {
        const char* name;
        bool playerStarts;      // the key switches it off at the start and the player takes a pair
        bool autoPlayFinishes;  // it plays the rest (switched on again by the key)
        bool record;
    };
    const Case cases[] = {
        {"played by the auto-play alone", false, true, false},
        {"begun by hand, finished by the auto-play", true, true, false},
        {"played by hand alone", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AutoScene g;
        g.StartSmallLevel();
        if (c.playerStarts) {
            g.s.h.PressBack();
            ASSERT_FALSE(g.a.IsPlaying());
            g.s.h.StepSeconds(2.0);
            g.s.TapPair({1, 1}, {1, 2});
            g.s.h.StepSeconds(0.3);
        }
        if (c.autoPlayFinishes && !g.a.IsPlaying()) g.s.h.PressBack();
        else if (!c.autoPlayFinishes) g.s.TapPair({2, 1}, {2, 2});
        ASSERT_TRUE(g.StepUntil([&] { return g.s.game.winScript->IsShown(); }));
        const Statistics::Totals totals = Statistics::Read();
        EXPECT_EQ(Settings::GetBestTime(1) > 0, c.record);
        EXPECT_EQ(totals.won, c.record ? 1 : 0);
        EXPECT_EQ(totals.pairs, c.record ? 2 : 0);
        const std::string& shown = g.s.game.winScript->timeText->text;
        EXPECT_EQ(shown.find(g.s.game.winScript->newBestWord) != std::string::npos, c.record) << shown;
    }
}

TEST(AutoSelect, WithNoDelaysEveryPressIsOneRemovedPair) {
    // The hint is looked for in the same frame as the last press, before
    // that pair counts: the board is empty then and nothing may be pressed.
    GameTuning tuning = TuningWithAutoPlay(false);
    tuning.autoPlay.delayFind_Press = 0.0f;
    tuning.autoPlay.delayNext = 0.0f;
    for (const int level : {1, 4}) {
        SCOPED_TRACE("level " + std::to_string(level));
        AutoScene g(tuning);
        g.s.StartLevel(level);
        ASSERT_TRUE(g.StepUntil([&] { return g.s.game.winScript->IsShown(); }, 20000));
        EXPECT_EQ(g.a.GetPairsPressed(), g.s.Rules().winValue);
        EXPECT_EQ(g.s.h.audio.CountPlayed("refused"), 0);
    }
}

namespace {

// Levels 1 to 14 (every movement type twice) with the wave, as the program
// plays them: the summary lines, with the board checked after every pair.
std::vector<std::string> PlayFourteenLevels(std::uint64_t seed) {
    GameTestScene s(seed, TuningWithAutoPlay(true));
    s.UnattendedAds();
    AutoSelect& autoPlay = *s.game.autoSelect;
    AutoSelectRun& run = s.h.scene.CreateObject("run").AddComponent<AutoSelectRun>();
    run.firstLevel = 1;
    run.lastLevel = 14;
    run.autoSelect = &autoPlay;
    run.gp = s.game.typeAction;
    run.flow = s.game.playFlow;
    std::vector<std::string> lines;
    run.output = [&lines](const std::string& line) { lines.push_back(line); };
    s.StartLevel(1);

    long long pressed = 0;
    for (int frame = 0; frame < 14 * 3000 && !run.IsDone(); ++frame) {
        s.h.StepFrame();
        if (autoPlay.GetPairsPressed() != pressed) {
            pressed = autoPlay.GetPairsPressed();
            EXPECT_TRUE(BoardAgrees(s.Board(), s.Rules())) << "after pair " << pressed;
        }
    }
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(s.h.application.GetQuitRequests(), 1);
    EXPECT_EQ(s.h.audio.CountPlayed("refused"), 0);
    EXPECT_EQ(pressed, 14 * 72);
    for (const AutoSelectRun::LevelResult& r : run.GetResults()) {
        EXPECT_EQ(r.outcome, AutoSelectRun::Outcome::Won) << AutoSelectRun::Line(r);
        EXPECT_EQ(r.pairs, 72);
        EXPECT_LT(r.gameSeconds, r.limitSeconds);
    }
    return lines;
}

}  // namespace

TEST(AutoSelectRun, FourteenSeededLevelsAreAllWonTheSameWayTwice) {
    const std::vector<std::string> first = PlayFourteenLevels(21);
    ASSERT_EQ(first.size(), 15u);
    EXPECT_EQ(first[0].rfind("level   1  won   pairs 72/72", 0), 0u) << first[0];
    EXPECT_EQ(first[14].rfind("total levels 1-14  won 14  lost 0  pairs 1008", 0), 0u) << first[14];
    const std::vector<std::string> second = PlayFourteenLevels(21);
    EXPECT_EQ(first, second);
}

TEST(AutoSelectRun, ALostLevelIsReportedAndTheNextOneStartsInItsPlace) {
    GameTuning tuning = TuningWithAutoPlay(false);
    tuning.levelTimeLimit = 5.0f;  // far too short for a whole board
    GameTestScene s(6, tuning);
    AutoSelectRun& run = s.h.scene.CreateObject("run").AddComponent<AutoSelectRun>();
    run.firstLevel = 2;
    run.lastLevel = 3;
    run.autoSelect = s.game.autoSelect;
    run.gp = s.game.typeAction;
    run.flow = s.game.playFlow;
    std::vector<std::string> lines;
    run.output = [&lines](const std::string& line) { lines.push_back(line); };
    run.realMilliseconds = [&s] { return 1000.0 * s.h.scene.time.realtimeSinceStartup; };
    s.StartLevel(2);
    for (int frame = 0; frame < 2000 && !run.IsDone(); ++frame) s.h.StepFrame();
    ASSERT_TRUE(run.IsDone());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("level   2  lost", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("game 5.0/5 s"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].rfind("level   3  lost", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("total levels 2-3  won 0  lost 2", 0), 0u) << lines[2];
    // Five game seconds at four times the speed: a little over 1.25 s of frames.
    const AutoSelectRun::LevelResult& r = run.GetResults()[0];
    EXPECT_NEAR(r.realMs, 1000.0 * static_cast<double>(r.frames) / 60.0, 1.0);
    EXPECT_NEAR(static_cast<double>(r.frames), 75.0, 3.0);
}
