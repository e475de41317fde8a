#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "support/BoardTestScene.h"

using namespace pawpath;

namespace {

// The playable 16 x 9 cells, row 1 at the top: '#' a live tile, '.' an empty
// cell, 'a' and 'b' the two tiles of the pair (live). The ring around it is
// always empty.
using Picture = std::array<const char*, 16>;

constexpr Picture kFull{
    "#########", "#########", "#########", "#########", "#########", "#########", "#########", "#########",
    "#########", "#########", "#########", "#########", "#########", "#########", "#########", "#########",
};

class PathSearch : public ::testing::Test {
protected:
    PathSearch() : s(1, false) {}

    // Lays the picture into the occupancy grid.
    void Load(const Picture& picture) {
        for (int r = 0; r < 16; ++r) {
            for (int c = 0; c < 9; ++c) {
                const char ch = picture[r][c];
                s.rules->map(r + 1, c + 1) = ch != '.';
                if (ch == 'a') a = Vec2(r + 1, c + 1);
                if (ch == 'b') b = Vec2(r + 1, c + 1);
            }
        }
    }

    // The pair test as the game makes it, for the selected tile a.
    std::optional<LPath> Join(const Picture& picture) {
        Load(picture);
        s.rules->pos1 = a;
        return s.rules->CheckpairOnly(a, b);
    }

    BoardTestScene s;
    Vec2 a;
    Vec2 b;
};

Picture With(Picture picture, std::array<std::string, 16>& rows, std::initializer_list<std::pair<Vec2, char>> cells) {
    for (int r = 0; r < 16; ++r) rows[r] = picture[r];
    for (const auto& [cell, ch] : cells) rows[cell.R - 1][cell.C - 1] = ch;
    for (int r = 0; r < 16; ++r) picture[r] = rows[r].c_str();
    return picture;
}

}  // namespace

TEST_F(PathSearch, NeighboursMeetAtTheFirstTile) {
    std::array<std::string, 16> rows;
    const auto path = Join(With(kFull, rows, {{Vec2(5, 3), 'a'}, {Vec2(5, 4), 'b'}}));
    ASSERT_TRUE(path);
    EXPECT_EQ(path->Print(), "lpath=(5,3)(5,4)");
    EXPECT_EQ(s.rules->POS_SAVE_MIDDLE, Vec2(5, 3));

    const auto above = Join(With(kFull, rows, {{Vec2(9, 7), 'a'}, {Vec2(8, 7), 'b'}}));
    ASSERT_TRUE(above);
    EXPECT_EQ(above->Print(), "lpath=(9,7)(8,7)");
}

TEST_F(PathSearch, ClearRowIsJoinedStraightEvenWhenTurnsWouldDo) {
    const auto path = Join({
        ".........", ".........", ".........", ".........", ".........", ".........", ".........", ".a....b..",
        ".........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
    });
    ASSERT_TRUE(path);
    EXPECT_EQ(path->Print(), "lpath=(8,2)(8,7)");

    const auto column = Join({
        ".........", "....b....", ".........", ".........", ".........", ".........", ".........", ".........",
        ".........", ".........", ".........", ".........", "....a....", ".........", ".........", ".........",
    });
    ASSERT_TRUE(column);
    EXPECT_EQ(column->Print(), "lpath=(13,5)(2,5)");
}

TEST_F(PathSearch, BlockedRowGoesRoundThroughTheRowBelowFirst) {
    const auto path = Join({
        ".........", ".........", ".........", ".........", ".........", ".........", ".........", ".a.#.b...",
        ".........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
    });
    ASSERT_TRUE(path);
    EXPECT_EQ(path->Print(), "lpath=(8,2)(9,2)(9,6)(8,6)");
}

TEST_F(PathSearch, ZShapedPathWhenNeitherCornerIsFree) {
    // Both one-turn corners, (3,6) and (10,2), hold tiles.
    const auto path = Join({
        ".........", ".........", ".a...#...", "#.#######", "#.#######", "#.#######", "#.#######", ".........",
        "#####.###", "##.##b###", "#########", "#########", "#########", "#########", "#########", "#########",
    });
    ASSERT_TRUE(path);
    ASSERT_EQ(path->N, 4);
    EXPECT_EQ(path->Print(), "lpath=(3,2)(8,2)(8,6)(10,6)");
}

TEST_F(PathSearch, OutermostRowJoinsThroughTheRing) {
    std::array<std::string, 16> rows;
    const auto path = Join(With(kFull, rows, {{Vec2(1, 2), 'a'}, {Vec2(1, 8), 'b'}}));
    ASSERT_TRUE(path);
    EXPECT_EQ(path->Print(), "lpath=(1,2)(0,2)(0,8)(1,8)");
}

TEST_F(PathSearch, OutermostColumnJoinsThroughTheRingAndNeverBeyond) {
    std::array<std::string, 16> rows;
    const auto path = Join(With(kFull, rows, {{Vec2(3, 9), 'a'}, {Vec2(12, 9), 'b'}}));
    ASSERT_TRUE(path);
    EXPECT_EQ(path->Print(), "lpath=(3,9)(3,10)(12,10)(12,9)");

    // Opposite corners of a full board: round the ring takes three turns, and
    // there is no way outside it.
    EXPECT_FALSE(Join(With(kFull, rows, {{Vec2(1, 1), 'a'}, {Vec2(16, 9), 'b'}})));
    EXPECT_FALSE(Join(With(kFull, rows, {{Vec2(16, 1), 'a'}, {Vec2(1, 9), 'b'}})));
}

TEST_F(PathSearch, OneTurnIsPreferredOverTwo) {
    const auto path = Join({
        ".........", ".........", ".a.......", ".........", ".........", ".........", ".........", ".........",
        ".....b...", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
    });
    ASSERT_TRUE(path);
    EXPECT_EQ(path->Print(), "lpath=(3,2)(3,6)(9,6)");
    EXPECT_EQ(s.rules->POS_SAVE_MIDDLE, Vec2(3, 6));
}

TEST_F(PathSearch, WalledInTileHasNoPathAndTheBoardIsUntouched) {
    const Picture walled{
        ".........", ".........", ".........", "....#....", "...#a#...", "....#....", ".........", ".........",
        ".........", ".........", ".........", ".......b.", ".........", ".........", ".........", ".........",
    };
    Load(walled);
    const Grid<bool> before = s.rules->map;
    s.rules->pos1 = a;
    EXPECT_FALSE(s.rules->CheckpairOnly(a, b));
    EXPECT_TRUE(s.rules->map == before);

    // From the other side the wall holds just the same.
    s.rules->pos1 = b;
    EXPECT_FALSE(s.rules->CheckpairOnly(b, a));
    EXPECT_TRUE(s.rules->map == before);
}

// The marking records how each cell was first reached: straight from the
// start, or the turning cell, the vertical-first one where both would do.
TEST_F(PathSearch, MarkingRecordsTheVerticalFirstTurn) {
    Load({
        ".........", ".........", ".........", ".........", "....a....", ".........", ".........", "......#..",
        ".........", ".........", ".........", ".........", ".........", ".........", ".........", "........b",
    });
    GamePlaying& rules = *s.rules;
    rules.ResetShit();
    rules.SetShit(Vec2(5, 5), true);
    EXPECT_TRUE(rules.SHIT(5, 5));
    EXPECT_EQ(rules.SHIT_ROOT_POS(0, 5).R, -1);   // straight up into the ring
    EXPECT_EQ(rules.SHIT_ROOT_POS(5, 10).R, -1);  // straight right into the ring
    EXPECT_EQ(rules.SHIT_ROOT_POS(9, 8), Vec2(9, 5));  // down then right
    EXPECT_EQ(rules.SHIT_ROOT_POS(2, 1), Vec2(2, 5));  // up then left
    // The row-8 run from (8,5) stops at the tile on (8,7); (8,8) is reached
    // later, by the column run from (5,8).
    EXPECT_EQ(rules.SHIT_ROOT_POS(8, 8), Vec2(5, 8));
    EXPECT_FALSE(rules.SHIT(16, 9));  // a tile: never marked
    EXPECT_TRUE(rules.SHIT(16, 8));
}
