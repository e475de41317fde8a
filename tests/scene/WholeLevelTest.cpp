// A whole level played to the win for each movement type, tapping the pair
// the availability test finds, as a player following the hint would.
#include <gtest/gtest.h>

#include <string>

#include "flow/MainState.h"
#include "support/BoardInvariant.h"
#include "support/GameTestScene.h"
#include "rules/TypeAction.h"

using namespace pawpath;

TEST(WholeLevel, EveryMovementTypeIsPlayedToTheWin) {
    for (int level = 1; level <= 7; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        GameTestScene s(static_cast<std::uint64_t>(level) * 31u);
        s.StartLevel(level);
        TypeAction& rules = s.Rules();
        ASSERT_EQ(rules.checkType, level);

        int pairs = 0;
        while (!rules.isGameOver && pairs < 100) {
            s.StepUntilStill();
            ASSERT_TRUE(rules.CheckIsAvailable());
            ASSERT_TRUE(rules.HINT_POS0 && rules.HINT_POS1) << "a live board with no pair after " << pairs << " pairs";
            const int removedBefore = rules.number;
            s.TapPair(*rules.HINT_POS0, *rules.HINT_POS1);
            ++pairs;
            // The pair counts a quarter second later; then the next one is looked for.
            s.h.StepSeconds(0.25);
            ASSERT_EQ(rules.number, removedBefore + 1) << "pair " << pairs << " was not removed";
        }
        EXPECT_EQ(pairs, 72);
        EXPECT_TRUE(rules.isGameOver);
        EXPECT_EQ(MainState::state, MainState::State::GameOver);
        EXPECT_EQ(s.h.audio.CountPlayed("win"), 1);
        EXPECT_EQ(s.h.audio.CountPlayed("refused"), 0);
        EXPECT_EQ(s.h.audio.CountPlayed("match"), 72);
    }
}
