// Relaxed play on the headless scene: no clock and no loss by time, hints
// without count, the switch and its key on the level select screen kept
// across a restart, and progress shared with the timed game.
#include <gtest/gtest.h>

#include "flow/screens/InGameScript.h"
#include "flow/screens/LostScript.h"
#include "flow/MainState.h"
#include "flow/screens/RelaxedMode.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/screens/WinScript.h"
#include "flow/timer/bar.h"
#include "persistence/Settings.h"
#include "platform/GameObject.h"
#include "platform/headless/MemoryPreferenceStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/TypeAction.h"
#include "support/FlowGame.h"
#include "support/GameTestScene.h"

namespace pawpath {
namespace {

using State = MainState::State;

TEST(RelaxedMode, HasNoClockAndNoLossAfterTenThousandSeconds) {
    GameTestScene s;
    // The mode is set before StartLevel in both halves of the test, so each start takes up the
    // mode in force at that moment.
    RelaxedMode::Set(true);
    s.StartLevel(120);  // the shortest limit, 200 s
    const platform::GameObject& timerBar = s.game.barScript->GetGameObject();
    EXPECT_FALSE(timerBar.IsActiveSelf()) << "the timer bar is hidden";
    EXPECT_FALSE(s.game.barScript->IsCounting());
    // Quarter-second frames keep the long run cheap: 10000 s take 40000 frames, and that is fifty
    // times the 200 s limit.
    s.h.clock.SetFrameSeconds(0.25);
    s.h.StepSeconds(10000.0);
    EXPECT_EQ(MainState::state, State::Ingame);
    EXPECT_FALSE(s.game.lostScript->IsShown());
    EXPECT_FALSE(s.Rules().isGameOver);

    // The timed game gets its clock back at the next start.
    RelaxedMode::Set(false);
    s.StartLevel(120);
    EXPECT_TRUE(timerBar.IsActiveSelf());
    EXPECT_TRUE(s.game.barScript->IsCounting());
    // One second past the 200 s limit. This loss is the counterpart of the first half: it shows
    // that the same level does end when the clock runs.
    s.h.StepSeconds(201.0);
    EXPECT_TRUE(s.game.lostScript->IsShown());
}

TEST(RelaxedMode, HintsHaveNoCount) {
    GameTestScene s;
    RelaxedMode::Set(true);
    s.StartLevel(1);
    // U+221E is the infinity sign, which stands where the number of hints left would be.
    EXPECT_EQ(s.game.inGameScript->findText1->text, "\u221E");
    for (int k = 0; k < 6; ++k) {
        // Without this reset a pair left in found0 by the round before could satisfy the check
        // below even if the new hint were refused.
        s.Rules().ResetFind();
        s.game.AskHint();
        EXPECT_TRUE(s.Rules().found0.has_value()) << "hint " << k + 1 << " was refused";
    }
    // The count behind the label must still be full after six hints, so the infinity sign is not
    // just covering a number that falls.
    EXPECT_EQ(s.game.inGameScript->GetFindInt(), Settings::kHintsPerLevel) << "nothing was counted down";
}

TEST(RelaxedMode, AWinOpensTheNextLevelAndKeepsNoBestTime) {
    GameTestScene s;
    RelaxedMode::Set(true);
    s.StartLevel(1);
    s.LeaveOnePair();
    // Time passes before the winning pair is tapped, so that a best time, if one were kept, would
    // not be 0 by chance.
    s.h.StepSeconds(30.0);
    s.TapPair({1, 1}, {1, 2});
    s.h.StepSeconds(0.3);
    ASSERT_TRUE(s.game.winScript->IsShown());
    EXPECT_EQ(Settings::GetMaxLevel(), 2) << "relaxed progress is the timed game's progress";
    EXPECT_EQ(Settings::GetBestTime(1), 0) << "best times are for the timed game only";
    EXPECT_EQ(s.game.winScript->timeText->text, "");
}

TEST(RelaxedMode, TheSwitchAndItsKeyAreKeptAcrossARestart) {
    // The store outlives both games. The first game is destroyed at the end of the inner block,
    // before the second is built on the same store.
    platform::MemoryPreferenceStore store;
    {
        FlowGame g(store);
        ASSERT_TRUE(g.game.selectLevelScript->IsShown());
        EXPECT_FALSE(RelaxedMode::IsOn());
        EXPECT_EQ(g.game.relaxedMode->label->text, "Relaxed: off");
        g.Click(g.game.relaxedMode->GetGameObject());
        EXPECT_TRUE(RelaxedMode::IsOn());
        EXPECT_EQ(g.game.relaxedMode->label->text, "Relaxed: on");
        // R flips it twice more: off, then on again.
        for (const bool expected : {false, true}) {
            // A queued key is only acted on when a frame runs, so each press needs its own
            // StepFrame before the mode is read.
            g.h->scene.GetInput().QueueKey('r');
            g.h->StepFrame();
            EXPECT_EQ(RelaxedMode::IsOn(), expected);
        }
        g.PressLevel(1);
        ASSERT_EQ(MainState::state, State::Ingame);
        // The mode is on at this point, so a key that still worked during play would turn it off
        // and fail the check.
        g.h->scene.GetInput().QueueKey('r');
        g.h->StepFrame();
        EXPECT_TRUE(RelaxedMode::IsOn()) << "the key works on the level select screen only";
    }
    // IsOn is asked without a game object, so the stored value is read directly as well: 1 means
    // on.
    EXPECT_EQ(store.GetInt(RelaxedMode::kKey), 1);
    FlowGame next(store);
    EXPECT_TRUE(RelaxedMode::IsOn());
    EXPECT_EQ(next.game.relaxedMode->label->text, "Relaxed: on");
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a from x
// 0 to 100 and b starting at 100, b.x < a.x + a.width is 100 < 100, which is false.
bool Overlap(const platform::PixelRect& a, const platform::PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(RelaxedMode, TheSwitchAndTheStatisticsButtonClearTheTitleOnWideAndTallScreens) {
    platform::MemoryPreferenceStore store;
    FlowGame g(store);
    const platform::GameObject* title = g.h->scene.Find("Title");
    const platform::GameObject* stats = g.h->scene.Find("OpenStatistics");
    ASSERT_TRUE(title && stats);
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        g.h->screen.SetSize(w, h);
        // The new size needs a frame to reach the layout, and the rectangles are read afresh in
        // each round after it.
        g.h->StepFrame();
        const auto rectOf = [](const platform::GameObject& o) {
            return o.GetComponent<platform::RectTransform>()->GetScreenRect();
        };
        const platform::PixelRect titleRect = rectOf(*title), relaxedRect = rectOf(g.game.relaxedMode->GetGameObject()),
                                  statsRect = rectOf(*stats);
        EXPECT_FALSE(Overlap(relaxedRect, titleRect));
        EXPECT_FALSE(Overlap(statsRect, titleRect));
        EXPECT_FALSE(Overlap(relaxedRect, statsRect));
        for (const platform::PixelRect& r : {relaxedRect, statsRect}) {
            EXPECT_GE(r.x, 0.0f);
            EXPECT_LE(r.x + r.width, static_cast<float>(w));
            EXPECT_GE(r.y, 0.0f);
        }
    }
}

}  // namespace
}  // namespace pawpath
