// Boards with no move left are reshuffled until one exists; the hint marks
// the first joinable pair; the board is at rest only when no tile slides.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "flow/MainState.h"
#include "support/BoardInvariant.h"
#include "support/DeadlockedBoard.h"
#include "support/GameTestScene.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "rules/FaceCrt.h"
#include "rules/TypeAction.h"

using namespace pawpath;
using Sounds = std::vector<std::string>;

namespace {

// The fixture loads a full board on which no two tiles can be joined, and its tests compare
// snapshots of the tiles taken before and after a call on the rules or a request for a hint. The
// tests without the fixture start an ordinary level, tap cells and ask for hints, then read found0
// and found1, the places of the markers and the clips played. Sounds pile up in the scene, so they
// are cleared before the step whose sounds are judged.
struct Snapshot {
    std::vector<const Tile*> tiles;
    std::vector<platform::Vector3> positions;
    std::vector<int> kinds;
};

// Walks the cells row by row from (1,1), so entry i of the three lists belongs to cell (1 + i / 9,
// 1 + i % 9). A tile must stand in each of the 144 cells, because its pointer is followed without
// a null check.
Snapshot Take(const CuberCreater& board) {
    Snapshot s;
    for (int r = 1; r <= 16; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const Tile* t = board.listTileScript(r, c);
            s.tiles.push_back(t);
            s.positions.push_back(t->GetTransform().GetPosition());
            s.kinds.push_back(t->index);
        }
    }
    return s;
}

// A marker is put away by moving it, so this compares its place and not an active flag.
bool Hidden(const platform::GameObject* marker) { return marker->transform.GetPosition() == FaceCrt::hiddenPosition; }

class Deadlock : public ::testing::Test {
protected:
    void SetUp() override {
        s.StartLevel(1);
        kinds = MakeDeadlockedKinds(4242u);
        // The layout must really be dead, or the reshuffle tests would prove nothing. A fatal
        // failure in SetUp makes gtest skip the test body.
        ASSERT_TRUE(JoinablePairsOnFullBoard(kinds).empty());
        s.LoadKinds(kinds);
        s.ClearSounds();
    }

    // Only kinds and pictures changed: same objects, same cells, same places,
    // the same multiset of kinds, each picture its kind's, and a move exists.
    void ExpectReshuffledInPlace(const Snapshot& before) {
        const Snapshot after = Take(s.Board());
        // Compares pointers, so tiles destroyed and made anew would fail even with the same kinds
        // in the same places.
        EXPECT_EQ(after.tiles, before.tiles);
        EXPECT_EQ(after.positions, before.positions);
        // Together with the sorted comparison below this asks for a true permutation: some cell
        // changed its kind, yet no kind was gained or lost.
        EXPECT_NE(after.kinds, before.kinds);
        std::vector<int> a = after.kinds, b = before.kinds;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b);
        for (const Tile* t : after.tiles) {
            EXPECT_EQ(t->render->sprite, s.Board().listTileIcon[static_cast<std::size_t>(t->index)]);
            EXPECT_EQ(t->State, Tile::state::free);
        }
        Grid<int> now(18, 11, -1);
        // Turns the flat index back into a cell inside a border of -1: 0 gives (1,1), 10 gives
        // (2,2) and 143 gives (16,9).
        for (int i = 0; i < 144; ++i) now(1 + i / 9, 1 + i % 9) = after.kinds[static_cast<std::size_t>(i)];
        EXPECT_FALSE(JoinablePairsOnFullBoard(now).empty());
        EXPECT_TRUE(BoardAgrees(s.Board(), s.Rules()));
    }

    GameTestScene s;
    Grid<int> kinds;
};

}  // namespace

TEST_F(Deadlock, BoardWithNoMoveIsReshuffledSilentlyUntilOneExists) {
    TypeAction& rules = s.Rules();
    EXPECT_FALSE(rules.CheckIsAvailable());
    EXPECT_EQ(rules.tcount, 144);  // the whole board was scanned
    EXPECT_FALSE(rules.HINT_POS0);
    const Snapshot before = Take(s.Board());

    rules.CheckImposible();
    EXPECT_TRUE(rules.CheckIsAvailable());
    ExpectReshuffledInPlace(before);
    // CheckImposible reshuffles without a sound, while ReNew, called directly in a later test,
    // plays the reshuffle clip.
    EXPECT_TRUE(s.Sounds().empty());
}

TEST_F(Deadlock, HintOnABoardWithNoMoveReshufflesFirstThenMarksAPairOfTheNewLayout) {
    const Snapshot before = Take(s.Board());
    s.game.AskHint();
    EXPECT_EQ(s.Sounds(), Sounds{"hint"});
    ExpectReshuffledInPlace(before);
    TypeAction& rules = s.Rules();
    ASSERT_TRUE(rules.found0 && rules.found1);
    EXPECT_EQ(s.TileAt(*rules.found0).index, s.TileAt(*rules.found1).index);
    EXPECT_TRUE(JoinableOnFullBoard(*rules.found0, *rules.found1));
    EXPECT_EQ(s.game.faceCrt->find1->transform.GetPosition(), s.WorldOf(*rules.found0));
    EXPECT_EQ(s.game.faceCrt->find2->transform.GetPosition(), s.WorldOf(*rules.found1));
}

TEST_F(Deadlock, HintMarksTheFirstPairInScanOrder) {
    // Three tiles of one kind: (4,6) has two partners, (4,7) beside it and
    // (5,6) below; (4,7) comes first in row-major order. A later pair of
    // another kind waits at (10,2)-(10,3).
    const int k = kinds(4, 6);
    const int other = kinds(10, 2);
    Grid<int> planted = kinds;
    planted(4, 7) = k;
    planted(5, 6) = k;
    planted(10, 3) = other;
    const auto pairs = JoinablePairsOnFullBoard(planted);
    // The three are (4,6)-(4,7), (4,6)-(5,6) and (10,2)-(10,3). A planted tile that met another
    // neighbour of its kind would add a pair, perhaps one earlier in the scan, and the expected
    // cells below would no longer hold.
    ASSERT_EQ(pairs.size(), 3u) << "the planted kinds meet others of their kind; pick other cells";
    s.LoadKinds(planted);
    const Snapshot before = Take(s.Board());

    s.game.AskHint();
    TypeAction& rules = s.Rules();
    ASSERT_TRUE(rules.found0 && rules.found1);
    EXPECT_EQ(*rules.found0, Vec2(4, 6));
    EXPECT_EQ(*rules.found1, Vec2(4, 7));
    EXPECT_EQ(Take(s.Board()).kinds, before.kinds);  // no reshuffle: a move was there
}

TEST(Hint, WhileATileIsSelectedDropsTheSelection) {
    GameTestScene s;
    s.StartLevel(1);
    const Vec2 picked(9, 5);
    s.TapCell(picked);
    ASSERT_EQ(s.Rules().pos1, picked);
    s.ClearSounds();
    s.game.AskHint();
    EXPECT_FALSE(s.Rules().pos1);
    EXPECT_EQ(s.TileAt(picked).State, Tile::state::free);
    EXPECT_TRUE(Hidden(s.game.faceCrt->select1));
    EXPECT_FALSE(Hidden(s.game.faceCrt->find1));
    EXPECT_EQ(s.Sounds(), Sounds{"hint"});
}

TEST(Hint, IsTakenAwayByARemovalAndByAReshuffle) {
    GameTestScene s;
    s.StartLevel(1);
    s.LoadBoard(WithCells(FullBoard(), {{{8, 4}, 'q'}, {{8, 5}, 'q'}}));
    s.game.AskHint();
    ASSERT_TRUE(s.Rules().found0);
    s.TapPair({8, 4}, {8, 5});
    EXPECT_FALSE(s.Rules().found0);
    EXPECT_TRUE(Hidden(s.game.faceCrt->find1) && Hidden(s.game.faceCrt->find2));

    s.h.StepSeconds(0.25);
    s.game.AskHint();
    ASSERT_TRUE(s.Rules().found0);
    s.ClearSounds();
    s.Rules().ReNew();
    EXPECT_EQ(s.Sounds(), Sounds{"reshuffle"});
    EXPECT_FALSE(s.Rules().found0);
    EXPECT_TRUE(Hidden(s.game.faceCrt->find1) && Hidden(s.game.faceCrt->find2));
    EXPECT_TRUE(BoardAgrees(s.Board(), s.Rules()));
}

TEST(Hint, BoardIsAtRestOnlyWhenNoTileSlides) {
    GameTestScene s;
    s.StartLevel(2);  // rows close up toward column 1
    s.LoadBoard(WithCells(FullBoard(), {{{5, 3}, 'a'}, {{5, 4}, 'a'}}));
    EXPECT_TRUE(s.Rules().IsAllTileStop());
    s.TapPair({5, 3}, {5, 4});
    EXPECT_FALSE(s.Rules().IsAllTileStop());

    // The HUD's hint waits for the board to come to rest.
    s.ClearSounds();
    s.game.AskHint();
    EXPECT_TRUE(s.Sounds().empty());
    EXPECT_FALSE(s.Rules().found0);

    // Still sliding on the last frame before the last tile arrives.
    int frames = 0;
    // With two of its nine tiles gone, row 5 closes up to seven, so its far end is now column 7.
    Tile& last = *s.Board().listTileScript(5, 7);
    // The limit of 600 frames ends the loop if a tile never arrives; the check of isMoving after
    // it then fails instead of the test hanging.
    while (!s.Rules().IsAllTileStop() && frames < 600) {
        EXPECT_TRUE(last.isMoving);
        s.h.StepFrame();
        ++frames;
    }
    EXPECT_GT(frames, 15);
    EXPECT_FALSE(last.isMoving);
    s.game.AskHint();
    EXPECT_EQ(s.Sounds(), Sounds{"hint"});
}
