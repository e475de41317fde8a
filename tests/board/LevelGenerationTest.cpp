/*
 * Generates boards from seeded random draws and checks the kind grid and the list of planted pairs
 * against the level rules. Some tests call the map generator directly and read its grid through
 * the inspector; the last two go through a created board and its tiles. The order of the planted
 * pairs matters, because whether a pair may lie on the edge depends on how many edge pairs came
 * before it. Seeds are fixed, so a failing case can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/BoardTestScene.h"
#include "support/CuberCreaterInspector.h"
#include "board/Tile.h"

using namespace pawpath;

namespace {

// The grid has a ring of one cell around the board: rows 1..16 and columns 1..9 are playable,
// which makes 144 cells or 72 pairs.
constexpr int kRows = 18;
constexpr int kCols = 11;

bool IsPlayable(int r, int c) { return r >= 1 && r <= kRows - 2 && c >= 1 && c <= kCols - 2; }
// Rows 2..15 and columns 2..8, one cell in from the playable border, so all four neighbours of
// such a cell are playable.
bool IsInner(const Vec2& v) { return v.R >= 2 && v.R <= kRows - 3 && v.C >= 2 && v.C <= kCols - 3; }
// Sharing a row or column is not enough, it must be an outer one: (1,2) and (1,7) pass, (1,4) and
// (16,4) do not.
bool OnCommonOuterLine(const Vec2& a, const Vec2& b) {
    const bool row = a.R == b.R && (a.R == 1 || a.R == 16);
    const bool col = a.C == b.C && (a.C == 1 || a.C == 9);
    return row || col;
}

// Tiles of each kind on a generated board: 2 for every pair of that kind.
std::vector<int> CountKinds(const Grid<std::int32_t>& grid) {
    // Grows to the highest kind met, so its size is that kind plus one and a kind skipped in
    // between shows as 0. The ring is left out because its zeros would count as kind 0.
    std::vector<int> counts;
    for (int r = 1; r <= kRows - 2; ++r) {
        for (int c = 1; c <= kCols - 2; ++c) {
            const int k = grid(r, c);
            if (k >= static_cast<int>(counts.size())) counts.resize(k + 1, 0);
            if (k >= 0) ++counts[k];
        }
    }
    return counts;
}

// In each row of the table kinds * pairsPerKind + kindsWithOneMore must be 72; level 36 has 41 * 1
// + 31.
struct LevelRule {
    int level;
    int planted;       // easy pairs placed on purpose
    int kinds;
    int pairsPerKind;  // every kind has at least this many pairs...
    int kindsWithOneMore;  // ...and the first this many kinds one pair more
};

// Written out by hand from the level rules, not computed from them.
constexpr std::array<LevelRule, 11> kLevelRules{{
    {1, 15, 24, 3, 0},
    {2, 15, 24, 3, 0},
    {3, 15, 25, 2, 22},
    {4, 14, 25, 2, 22},
    {10, 12, 28, 2, 16},
    {36, 4, 41, 1, 31},
    {37, 3, 42, 1, 30},
    {72, 3, 59, 1, 13},
    {73, 3, 60, 1, 12},
    {150, 3, 60, 1, 12},
    {151, 3, 60, 1, 12},
}};

}  // namespace

TEST(LevelGeneration, PlantedPairsAndKindsFollowTheLevel) {
    for (const LevelRule& rule : kLevelRules) {
        SCOPED_TRACE("level " + std::to_string(rule.level));
        BoardTestScene s(static_cast<std::uint64_t>(rule.level) * 7919u, false);
        CuberCreaterInspector::RandomMap(*s.board, rule.level);

        EXPECT_EQ(CuberCreaterInspector::PlantedPairs(*s.board).size(), static_cast<std::size_t>(rule.planted));
        const std::vector<int> counts = CountKinds(CuberCreaterInspector::GridIndex(*s.board));
        // Stops on a mismatch, since the loop below indexes counts by the expected number of
        // kinds.
        ASSERT_EQ(counts.size(), static_cast<std::size_t>(rule.kinds));
        for (int k = 0; k < rule.kinds; ++k) {
            const int pairs = rule.pairsPerKind + (k < rule.kindsWithOneMore ? 1 : 0);
            EXPECT_EQ(counts[k], 2 * pairs) << "kind " << k;
        }
    }
}

TEST(LevelGeneration, PairsPerKindAtTheTwoEndsOfTheCurve) {
    BoardTestScene s(5, false);
    CuberCreaterInspector::RandomMap(*s.board, 1);
    EXPECT_EQ(CountKinds(CuberCreaterInspector::GridIndex(*s.board)), std::vector<int>(24, 6));

    CuberCreaterInspector::RandomMap(*s.board, 73);
    // 12 kinds with 4 tiles and 48 with 2 give 48 + 96 = 144.
    std::vector<int> expected(60, 2);
    for (int k = 0; k < 12; ++k) expected[k] = 4;
    EXPECT_EQ(CountKinds(CuberCreaterInspector::GridIndex(*s.board)), expected);
}

// Many seeded generations over the whole curve, checked against the rules a
// generated board must keep whatever the draws were.
TEST(LevelGeneration, EveryGeneratedBoardKeepsTheRules) {
    const std::array<int, 14> levels{1, 2, 3, 5, 13, 36, 37, 50, 72, 73, 100, 149, 150, 151};
    BoardTestScene s(0, false);
    for (const int level : levels) {
        // Two levels share each step because the division drops the remainder: levels 1 and 2 have
        // 24 kinds, level 3 has 25. The cap of 60 is reached at level 73.
        const int kinds = std::min((level - 1) / 2 + 24, 60);
        for (std::uint64_t seed = 1; seed <= 250; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            // Mixes in the level so that no two cases of this test start from the same seed.
            s.scene.random.Seed(seed * 1000003u + static_cast<std::uint64_t>(level));
            CuberCreaterInspector::RandomMap(*s.board, level);
            const Grid<std::int32_t>& grid = CuberCreaterInspector::GridIndex(*s.board);

            std::vector<int> counts(60, 0);
            for (int r = 0; r < kRows; ++r) {
                for (int c = 0; c < kCols; ++c) {
                    const int k = grid(r, c);
                    if (!IsPlayable(r, c)) {
                        ASSERT_EQ(k, 0) << "ring cell " << Vec2(r, c).Print();
                        continue;
                    }
                    // Must come before the count, which would index outside the vector for a bad
                    // kind.
                    ASSERT_TRUE(k >= 0 && k < kinds) << "cell " << Vec2(r, c).Print() << " kind " << k;
                    ++counts[k];
                }
            }
            for (int k = 0; k < kinds; ++k) {
                // The remainder goes to the lowest kinds: level 50 has 48 kinds, so the first 24
                // get 2 pairs and the other 24 get 1.
                const int pairs = 72 / kinds + (k < 72 % kinds ? 1 : 0);
                ASSERT_EQ(counts[k], 2 * pairs) << "kind " << k;
            }

            int edgePairs = 0;
            std::set<std::pair<int, int>> used;
            for (const auto& p : CuberCreaterInspector::PlantedPairs(*s.board)) {
                ASSERT_EQ(grid[p.first], p.kind);
                ASSERT_EQ(grid[p.second], p.kind);
                // Both ends go into one set, so a cell shared by two pairs, or by the two ends of
                // one pair, is caught.
                ASSERT_TRUE(used.insert({p.first.R, p.first.C}).second) << "cell planted twice";
                ASSERT_TRUE(used.insert({p.second.R, p.second.C}).second) << "cell planted twice";
                // The kind of a planted pair is chosen by its draw, until 13
                // edge pairs have been placed; from then on only side by side.
                const bool shouldBeEdge = edgePairs < 13 && p.unitDraw > 0.7f;
                ASSERT_EQ(p.onEdge, shouldBeEdge) << "draw " << p.unitDraw << " after " << edgePairs << " edge pairs";
                if (p.onEdge) {
                    ++edgePairs;
                    ASSERT_TRUE(OnCommonOuterLine(p.first, p.second))
                        << p.first.Print() << " and " << p.second.Print();
                } else {
                    // Only the first cell has to be inner. The second is one step away and may
                    // touch the outer line, as (1,5) does beside (2,5).
                    ASSERT_TRUE(IsInner(p.first)) << p.first.Print();
                    ASSERT_EQ(std::abs(p.first.R - p.second.R) + std::abs(p.first.C - p.second.C), 1)
                        << p.first.Print() << " and " << p.second.Print();
                }
            }
            ASSERT_LE(edgePairs, 13);
        }
    }
}

// This seed draws more unit values above 0.7 during planting than there may
// be edge pairs, so the cap has to turn the last of them into side-by-side pairs.
TEST(LevelGeneration, EdgePairsStopAtThirteen) {
    constexpr std::uint64_t kEdgeCapSeed = 901440;
    BoardTestScene s(0, false);
    s.scene.random.Seed(kEdgeCapSeed);
    CuberCreaterInspector::RandomMap(*s.board, 1);
    int edgePairs = 0;
    int highDrawsPastTheCap = 0;
    for (const auto& p : CuberCreaterInspector::PlantedPairs(*s.board)) {
        // Tested before the count goes up, so the thirteenth edge pair itself is not taken for one
        // past the cap.
        if (edgePairs == 13 && p.unitDraw > 0.7f) {
            ++highDrawsPastTheCap;
            EXPECT_FALSE(p.onEdge) << "a 14th edge pair";
        }
        if (p.onEdge) ++edgePairs;
    }
    // Without a high draw after the cap the expectation in the loop would never run and the test
    // would prove nothing.
    ASSERT_GE(highDrawsPastTheCap, 1) << "the seed no longer reaches the cap; pick another";
    EXPECT_EQ(edgePairs, 13);
}

TEST(LevelGeneration, CreatedBoardLaysOutLevelOneOnEveryCell) {
    BoardTestScene s(11, true, 1.25f, 0.75f);
    const CuberCreater& board = *s.board;
    const Grid<std::int32_t>& grid = CuberCreaterInspector::GridIndex(board);
    // Collects the tile pointers, so that one tile standing in two cells shows as fewer than 144.
    std::set<const Tile*> distinct;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            // The row drives x and the column drives y: cell (2,3) lies at (2.5, 2.25). Unequal
            // spacings expose swapped axes, and ring cells have positions too.
            const platform::Vector2 expectedPos(r * 1.25f, c * 0.75f);
            EXPECT_NEAR(board.listPos(r, c).x, expectedPos.x, 1e-5f);
            EXPECT_NEAR(board.listPos(r, c).y, expectedPos.y, 1e-5f);
            const Tile* t = board.listTileScript(r, c);
            if (!IsPlayable(r, c)) {
                EXPECT_EQ(t, nullptr) << "ring cell " << Vec2(r, c).Print();
                continue;
            }
            ASSERT_NE(t, nullptr);
            distinct.insert(t);
            EXPECT_EQ(t->GetGameObject().GetParent(), &board.GetGameObject());
            EXPECT_EQ(t->GetValue(), Vec2(r, c));
            EXPECT_EQ(t->index, grid(r, c));
            EXPECT_EQ(t->GetGameObject().name, std::to_string(grid(r, c)));
        }
    }
    EXPECT_EQ(distinct.size(), 144u);
    EXPECT_EQ(CountKinds(grid), std::vector<int>(24, 6));
    EXPECT_EQ(s.rules->winValue, 72);
}

// A level start relabels the same 144 objects and brings back every tile the
// last level removed or moved, whatever state it was left in.
TEST(LevelGeneration, NewLevelReturnsEveryTileFreeToItsCell) {
    BoardTestScene s(3, true, 1.5f, 1.0f);
    CuberCreater& board = *s.board;
    // The same board runs through all the levels, so each start has to clean up after the previous
    // one.
    for (const int level : {2, 37, 73, 150, 151}) {
        SCOPED_TRACE("level " + std::to_string(level));
        for (int r = 1; r <= kRows - 2; ++r) {
            for (int c = 1; c <= kCols - 2; ++c) {
                Tile& t = *board.listTileScript(r, c);
                // A third of the tiles is dead and hidden, a third selected and moving, and the
                // rest only displaced: (1,2), (1,3) and (1,1) are one of each.
                if ((r + c) % 3 == 0) {
                    t.SetDie();
                    t.GetGameObject().SetActive(false);
                } else if ((r + c) % 3 == 1) {
                    t.SetSelecting();
                    t.isMoving = true;
                }
                // Every tile also gets a wrong cell value and a position away from its own, so
                // neither can pass by being left alone.
                t.SetValue(r + 1, c - 1);
                t.GetTransform().SetPosition({40.0f, -3.0f, 2.0f});
            }
        }
        // Cleared so that the 72 expected below has to come from the level start.
        s.rules->winValue = 0;

        board.ResetFromLevel(level, false);

        const Grid<std::int32_t>& grid = CuberCreaterInspector::GridIndex(board);
        for (int r = 1; r <= kRows - 2; ++r) {
            for (int c = 1; c <= kCols - 2; ++c) {
                const Tile& t = *board.listTileScript(r, c);
                ASSERT_EQ(t.State, Tile::state::free) << Vec2(r, c).Print();
                ASSERT_TRUE(t.GetGameObject().IsActiveSelf()) << Vec2(r, c).Print();
                ASSERT_FALSE(t.isMoving);
                ASSERT_EQ(t.GetValue(), Vec2(r, c));
                ASSERT_EQ(t.index, grid(r, c));
                const platform::Vector3 at = t.GetTransform().GetPosition();
                // Compares all three coordinates, so the z of 2 set above must be back at 0.
                ASSERT_EQ(at, platform::Vector3(board.listPos(r, c), 0.0f)) << Vec2(r, c).Print();
            }
        }
        EXPECT_EQ(s.rules->winValue, 72);
    }
}
