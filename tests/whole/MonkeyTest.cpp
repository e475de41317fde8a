// Random input on the whole game, twenty minutes of game time per seed, the
// board invariant after every frame; and afterwards the game must still
// play a level to its win.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/GameMonkey.h"

using namespace pawpath;

TEST(Monkey, TwentyMinutesOfRandomInputPerSeedBreakNothing) {
    // The last seed plays 45-second levels, so that time runs out too.
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GameTuning tuning;
        if (seed == 3) tuning.levelTimeLimit = 45.0f;
        GameMonkey monkey(seed, tuning);
        ASSERT_TRUE(monkey.Run(20 * 60.0)) << monkey.GetFault();
        const GameMonkey::Tally& t = monkey.tally;
        EXPECT_GE(monkey.GetGameSeconds(), 20 * 60.0);
        // Most of the run has a board in play; the rest is the level select screen.
        EXPECT_GT(t.checks, t.frames / 2);
        // The run reached what it is meant to shake: play, the ends of
        // levels, the restarts and the screen changes.
        EXPECT_GT(t.pairsPlayed, 0);
        EXPECT_GT(t.restarts, 0);
        EXPECT_GT(t.resizes, 0);
        EXPECT_GT(seed == 3 ? t.levelsLost : t.levelsWon, 0);
        RecordProperty("seed" + std::to_string(seed),
                       std::to_string(t.frames) + " frames, " + std::to_string(t.checks) + " checks, " +
                           std::to_string(t.pairsPlayed) + " hint pairs, " + std::to_string(t.levelsWon) + " won, " +
                           std::to_string(t.levelsLost) + " lost, " + std::to_string(t.restarts) + " restarts");

        WholeGame& g = monkey.Game();
        g.game.StartLevel(3);
        EXPECT_TRUE(g.PlayToTheWin()) << g.GetFault();
    }
}
