// The solver: its clearing orders replayed by taps in the real scene, where
// every board after every pair must be the one it predicted (so no reshuffle
// came between); a board that cannot be cleared; a budget that runs out.
#include <gtest/gtest.h>

#include <string>

#include "board/Grid.h"
#include "rules/BoardSolver.h"
#include "rules/TypeAction.h"
#include "support/GameTestScene.h"

using namespace pawpath;

namespace {

std::string Show(const Grid<int>& kinds) {
    std::string out;
    for (int r = 0; r < kinds.Rows(); ++r) {
        for (int c = 0; c < kinds.Cols(); ++c) {
            out += ' ';
            out += kinds(r, c) < 0 ? std::string(".") : std::to_string(kinds(r, c));
        }
        out += '\n';
    }
    return out;
}

}  // namespace

TEST(BoardSolver, ClearingOrderOfEachMovementTypeReplaysInTheSceneWithoutAReshuffle) {
    for (int level = 1; level <= 7; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // The first seed whose dealt board the solver clears.
        bool replayed = false;
        for (std::uint64_t seed = 1; seed <= 10 && !replayed; ++seed) {
            GameTestScene s(seed);
            s.StartLevel(level);
            TypeAction& rules = s.Rules();
            Grid<int> expected = BoardSolver::KindsOf(rules);
            BoardSolver solver(expected, rules.checkType);
            const BoardSolver::Result result = solver.Solve(200000);
            if (result.verdict != BoardSolver::Verdict::Clearable) continue;
            ASSERT_EQ(result.order.size(), 72u);
            for (std::size_t i = 0; i < result.order.size(); ++i) {
                const BoardSolver::Step& step = result.order[i];
                s.StepUntilStill();
                s.TapPair(step.first, step.second);
                s.h.StepSeconds(0.25);
                solver.Apply(expected, step);
                ASSERT_EQ(BoardSolver::KindsOf(rules), expected)
                    << "after pair " << i << " " << step.first.Print() << " " << step.second.Print() << "\nexpected\n"
                    << Show(expected) << "scene\n" << Show(BoardSolver::KindsOf(rules));
            }
            EXPECT_TRUE(rules.isGameOver);
            EXPECT_EQ(s.h.audio.CountPlayed("refused"), 0);
            EXPECT_EQ(s.h.audio.CountPlayed("win"), 1);
            replayed = true;
        }
        EXPECT_TRUE(replayed) << "no clearable board in ten seeds";
    }
}

TEST(BoardSolver, CrossedPairsAreStuckAndAShortBudgetIsUnknown) {
    // Two by two inside the ring: each pair sits on a diagonal, and every
    // way round the other pair takes more than three straight lines.
    Grid<int> crossed(4, 4, -1);
    crossed(1, 1) = 0;
    crossed(2, 2) = 0;
    crossed(1, 2) = 1;
    crossed(2, 1) = 1;
    for (const int type : {1, 2, 6}) {
        const BoardSolver::Result result = BoardSolver(crossed, type).Solve(1000);
        EXPECT_EQ(result.verdict, BoardSolver::Verdict::Stuck) << type;
        EXPECT_TRUE(result.order.empty());
    }

    // The same two pairs side by side clear at once; with no budget the
    // answer is that nobody knows.
    Grid<int> sideBySide = crossed;
    sideBySide(2, 1) = 0;
    sideBySide(2, 2) = 1;
    const BoardSolver::Result cleared = BoardSolver(sideBySide, 1).Solve(10);
    EXPECT_EQ(cleared.verdict, BoardSolver::Verdict::Clearable);
    EXPECT_EQ(cleared.order.size(), 2u);
    EXPECT_EQ(BoardSolver(sideBySide, 1).Solve(1).verdict, BoardSolver::Verdict::Unknown);
}

TEST(BoardSolver, ABoardCalledStuckNeedsAReshuffleWhenPlayedByTheHints) {
    // Whatever order a player takes, a board that cannot be cleared runs
    // out of pairs somewhere, and the scene reshuffles it. Late levels plant
    // few easy pairs and are seldom clearable; these are movement types 1, 2, 4.
    for (const int level : {43, 44, 46}) {
        SCOPED_TRACE("level " + std::to_string(level));
        bool checked = false;
        for (std::uint64_t seed = 1; seed <= 10 && !checked; ++seed) {
            GameTestScene s(seed);
            s.StartLevel(level);
            TypeAction& rules = s.Rules();
            Grid<int> expected = BoardSolver::KindsOf(rules);
            BoardSolver solver(expected, rules.checkType);
            if (solver.Solve(200000).verdict != BoardSolver::Verdict::Stuck) continue;
            bool reshuffled = false;
            while (!rules.isGameOver && !reshuffled) {
                s.StepUntilStill();
                ASSERT_TRUE(rules.CheckIsAvailable() && rules.HINT_POS0);
                const BoardSolver::Step step{*rules.HINT_POS0, *rules.HINT_POS1};
                s.TapPair(step.first, step.second);
                s.h.StepSeconds(0.25);
                solver.Apply(expected, step);
                reshuffled = !(BoardSolver::KindsOf(rules) == expected);
            }
            EXPECT_TRUE(reshuffled) << "seed " << seed << " was cleared without a reshuffle";
            checked = true;
        }
        EXPECT_TRUE(checked) << "no stuck board in ten seeds";
    }
}
