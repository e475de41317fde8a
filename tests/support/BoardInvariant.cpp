/*
 * Compares the board's tiles with the rules object's occupancy map and reports the first
 * disagreement as a gtest failure that names the cell or kind. BoardAgrees walks the whole grid,
 * ring included, and then looks for a tile object used twice; EveryKindPairs counts the occupied
 * cells by kind. Both only read the two objects and keep their working data in fixed arrays on the
 * stack.
 */
#include "support/BoardInvariant.h"

#include <algorithm>
#include <array>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "platform/GameObject.h"
#include "rules/GamePlaying.h"

namespace pawpath {

namespace {

// The board is 18 x 11 cells with its ring; the arrays below are sized for it.
constexpr int kMaxCells = 18 * 11;
constexpr int kKinds = 60;

}  // namespace

::testing::AssertionResult BoardAgrees(const CuberCreater& board, const GamePlaying& rules) {
    const int rows = board.numberRow;
    const int cols = board.numberCol;
    // Sizes come first, since the loops below index both grids with the same row and column.
    if (rules.map.Rows() != rows || rules.map.Cols() != cols) return ::testing::AssertionFailure() << "map size";
    if (rows * cols > kMaxCells) return ::testing::AssertionFailure() << "board of " << rows << " x " << cols;
    std::array<const Tile*, kMaxCells> tiles{};
    std::size_t tileCount = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const Vec2 cell(r, c);
            const Tile* t = board.listTileScript(r, c);
            // On 18 x 11 this leaves rows 1 to 16 and columns 1 to 9, which is 144 cells.
            const bool playable = r >= 1 && r <= rows - 2 && c >= 1 && c <= cols - 2;
            if (!playable) {
                if (t) return ::testing::AssertionFailure() << "ring cell " << cell.Print() << " holds a tile";
                if (rules.map(r, c)) return ::testing::AssertionFailure() << "ring cell " << cell.Print() << " occupied";
                continue;
            }
            if (!t) return ::testing::AssertionFailure() << "no tile in " << cell.Print();
            // Stored before the dead tiles are skipped, so an object shared with a dead cell is
            // found too.
            tiles[tileCount++] = t;
            // Occupied and dead are opposites, so equal values are the mismatch: true and true is
            // a dead tile still on the map.
            if (rules.map(r, c) == t->isDie()) {
                return ::testing::AssertionFailure() << cell.Print() << ": map says " << rules.map(r, c)
                                                     << " but the tile is " << (t->isDie() ? "dead" : "alive");
            }
            if (t->isDie()) continue;
            if (t->GetValue() != cell) {
                return ::testing::AssertionFailure() << "the tile in " << cell.Print() << " thinks it is in "
                                                     << t->GetValue().Print();
            }
            if (!t->GetGameObject().IsActiveInHierarchy()) {
                return ::testing::AssertionFailure() << "live tile in " << cell.Print() << " is hidden";
            }
        }
    }
    // Sorting the pointers puts duplicates side by side. Only the filled part is searched: on a
    // full-size board the other 54 entries are null and would count as duplicates of each other.
    std::sort(tiles.begin(), tiles.begin() + static_cast<std::ptrdiff_t>(tileCount));
    if (std::adjacent_find(tiles.begin(), tiles.begin() + static_cast<std::ptrdiff_t>(tileCount)) !=
        tiles.begin() + static_cast<std::ptrdiff_t>(tileCount)) {
        return ::testing::AssertionFailure() << "one tile object stands in two cells";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult EveryKindPairs(const CuberCreater& board, const GamePlaying& rules) {
    std::array<int, kKinds> kindCount{};
    for (int r = 1; r <= board.numberRow - 2; ++r) {
        for (int c = 1; c <= board.numberCol - 2; ++c) {
            const Tile* t = board.listTileScript(r, c);
            if (!t || !rules.map(r, c)) continue;
            // The kind is used as an array index below, so it must lie in 0 to 59.
            if (t->index < 0 || t->index >= kKinds) {
                return ::testing::AssertionFailure() << "live tile in " << Vec2(r, c).Print() << " has kind " << t->index;
            }
            ++kindCount[static_cast<std::size_t>(t->index)];
        }
    }
    for (int kind = 0; kind < kKinds; ++kind) {
        // Only parity is tested: 0, 2 or 4 tiles pass, 3 fail, and a cleared board passes. Whether
        // a path joins them is not looked at.
        if (kindCount[static_cast<std::size_t>(kind)] % 2 != 0) {
            return ::testing::AssertionFailure() << "kind " << kind << " is left " << kindCount[static_cast<std::size_t>(kind)]
                                                 << " times: one of its tiles can never be paired";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace pawpath
