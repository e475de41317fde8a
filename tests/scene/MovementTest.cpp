// The seven movement types, one table: a pair is removed through two taps
// and the tiles of the affected lines close up, at once on the board and by
// sliding on screen.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "support/BoardInvariant.h"
#include "support/GameTestScene.h"
#include "rules/TypeAction.h"

using namespace pawpath;

namespace {

// The tiles that stood at cells `from` to `to` of one row (alongRow) or
// column move `by` cells along it.
struct LineRun {
    // Decides which coordinate `line` fixes: the row when true, the column when false. The other
    // coordinate runs from `from` to `to`.
    bool alongRow;
    int line;
    int from;
    // Inclusive, and cells count from 1, so a run of one tile has `from` equal to `to`.
    int to;
    // Negative moves toward row 1 or column 1, positive toward row 16 or column 9.
    int by;
};
// RowRun(5, 5, 9, -2) says that the tiles at (5,5) to (5,9) end at (5,3) to (5,7).
LineRun RowRun(int row, int fromCol, int toCol, int by) { return {true, row, fromCol, toCol, by}; }
LineRun ColumnRun(int col, int fromRow, int toRow, int by) { return {false, col, fromRow, toRow, by}; }

// A live tile that no run covers is expected to stay on its cell, so empty `runs` means that
// nothing may move at all.
struct MoveCase {
    const char* what;
    int level;  // the movement type is level mod 7
    BoardPicture board;
    Vec2 first, second;  // the pair removed, kind 'a' on the board
    std::vector<LineRun> runs;
};

// The kind is written over whatever the picture holds at both cells, so a board with gaps can be
// passed in as well.
BoardPicture Pair(Vec2 a, Vec2 b, BoardPicture board = FullBoard()) {
    return WithCells(board, {{a, 'a'}, {b, 'a'}});
}

std::vector<MoveCase> Cases() {
    // Row 5 with gaps: live at columns 1, 5, 7, 8, 9 once (5,2) and (5,4) go.
    const BoardPicture gappy = WithCells(FullBoard(), {{{5, 3}, '.'}, {{5, 6}, '.'}});
    // In the case with gaps, the tile at (5,5) has columns 2, 3 and 4 empty before it and goes to
    // column 2. Those at 7 to 9 also pass the gap at 6, so they move four cells, to columns 3 to
    // 5.
    return {
        {"type 1 (level 1): nothing moves", 1, Pair({5, 3}, {5, 4}), {5, 3}, {5, 4}, {}},
        {"type 1 again at level 8", 8, Pair({9, 5}, {10, 5}), {9, 5}, {10, 5}, {}},
        {"type 2, one row: two gaps go to the high end", 2, Pair({5, 3}, {5, 4}), {5, 3}, {5, 4},
         {RowRun(5, 5, 9, -2)}},
        {"type 2, one row with gaps: each tile moves by the gaps before it", 2, Pair({5, 2}, {5, 4}, gappy), {5, 2},
         {5, 4}, {RowRun(5, 5, 5, -3), RowRun(5, 7, 9, -4)}},
        {"type 2, two rows close up each on its own", 2, Pair({5, 4}, {6, 4}), {5, 4}, {6, 4},
         {RowRun(5, 5, 9, -1), RowRun(6, 5, 9, -1)}},
        {"type 2, a row already packed: nothing moves", 2, Pair({5, 8}, {5, 9}), {5, 8}, {5, 9}, {}},
        {"type 3: rows close up toward column 9", 3, Pair({5, 3}, {5, 4}), {5, 3}, {5, 4}, {RowRun(5, 1, 2, 2)}},
        {"type 4, row 1 of two full columns", 4, Pair({1, 4}, {1, 5}), {1, 4}, {1, 5},
         {ColumnRun(4, 2, 16, -1), ColumnRun(5, 2, 16, -1)}},
        {"type 5: one column, toward row 16", 5, Pair({7, 2}, {8, 2}), {7, 2}, {8, 2}, {ColumnRun(2, 1, 6, 2)}},
        {"type 6, row 3: rows 4 to 8 toward row 1", 6, Pair({3, 4}, {3, 5}), {3, 4}, {3, 5},
         {ColumnRun(4, 4, 8, -1), ColumnRun(5, 4, 8, -1)}},
        {"type 6, row 12: rows 9 to 11 toward row 16", 6, Pair({12, 4}, {12, 5}), {12, 4}, {12, 5},
         {ColumnRun(4, 9, 11, 1), ColumnRun(5, 9, 11, 1)}},
        {"type 6, gaps already in the middle: nothing moves", 6, Pair({8, 3}, {9, 3}), {8, 3}, {9, 3}, {}},
        {"type 7, column 9: columns 5 to 8 toward 9", 7, Pair({5, 9}, {6, 9}), {5, 9}, {6, 9},
         {RowRun(5, 5, 8, 1), RowRun(6, 5, 8, 1)}},
        {"type 7, column 5: nothing moves", 7, Pair({5, 5}, {6, 5}), {5, 5}, {6, 5}, {}},
        {"type 7, column 1: columns 2 to 4 toward 1", 7, Pair({5, 1}, {6, 1}), {5, 1}, {6, 1},
         {RowRun(5, 2, 4, -1), RowRun(6, 2, 4, -1)}},
    };
}

}  // namespace

TEST(Movement, EveryTypeClosesUpItsLines) {
    for (const MoveCase& m : Cases()) {
        SCOPED_TRACE(m.what);
        GameTestScene s;
        s.StartLevel(m.level);
        s.LoadBoard(m.board);
        CuberCreater& board = s.Board();

        // Tiles are followed by pointer, because the removal changes which tile a cell holds. This
        // must be filled before the tap.
        std::map<const Tile*, Vec2> before;
        for (int r = 1; r <= 16; ++r) {
            for (int c = 1; c <= 9; ++c) before[board.listTileScript(r, c)] = Vec2(r, c);
        }
        // Where every tile that moves must end up.
        std::map<const Tile*, Vec2> expected;
        for (const LineRun& run : m.runs) {
            for (int k = run.from; k <= run.to; ++k) {
                const Vec2 from = run.alongRow ? Vec2(run.line, k) : Vec2(k, run.line);
                const Vec2 to = run.alongRow ? Vec2(run.line, k + run.by) : Vec2(k + run.by, run.line);
                // The key is the tile standing at `from` now, before the tap; the value is the
                // cell it must hold afterwards.
                expected[board.listTileScript[from]] = to;
            }
        }

        // Taken before the tap as well: afterwards another tile may stand there, as when the one
        // from (5,5) closes up into (5,3).
        const Tile* removedFirst = board.listTileScript[m.first];
        const Tile* removedSecond = board.listTileScript[m.second];
        s.TapPair(m.first, m.second);
        ASSERT_TRUE(removedFirst->isDie() && removedSecond->isDie()) << "the pair was not removed";
        // The board has changed at once, while the tiles are still on their way.
        for (const auto& [tile, from] : before) {
            // Removed tiles and the picture's gaps have no cell to keep, as live tiles may take
            // their places.
            if (tile->isDie()) continue;
            const auto it = expected.find(tile);
            const Vec2 cell = it == expected.end() ? from : it->second;
            ASSERT_EQ(board.listTileScript[cell], tile) << "tile from " << from.Print() << " not in " << cell.Print();
            // Checked both ways: a tile with a new cell must be sliding, and one that stays must
            // not be flagged as moving.
            EXPECT_EQ(tile->isMoving, it != expected.end()) << "tile from " << from.Print();
        }
        EXPECT_EQ(s.Rules().IsAllTileStop(), m.runs.empty());

        s.StepUntilStill();
        // Stops the case if something still slides, since the exact positions below hold only at
        // rest.
        ASSERT_TRUE(s.Rules().IsAllTileStop());
        for (const auto& [tile, cell] : expected) {
            EXPECT_EQ(tile->GetTransform().GetPosition(), platform::Vector3(board.listPos[cell], 0.0f))
                << "tile bound for " << cell.Print();
        }
        EXPECT_TRUE(BoardAgrees(board, s.Rules()));
    }
}

// Types run from 1 to 7 and then start over, so a multiple of 7 gives 7, not 0. Level 150 is 21
// full rounds and 3 more, hence type 3.
TEST(Movement, TypeFollowsTheLevel) {
    GameTestScene s;
    const std::pair<int, int> levels[] = {{1, 1}, {6, 6}, {7, 7}, {8, 1}, {14, 7}, {15, 1}, {149, 2}, {150, 3}};
    for (const auto& [level, type] : levels) {
        // Sets the type without starting a level, so one scene serves all the pairs.
        s.Rules().SetTypePlay(level);
        EXPECT_EQ(s.Rules().checkType, type) << "level " << level;
    }
}
