#include "support/BoardInvariant.h"

#include <set>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "platform/GameObject.h"
#include "rules/GamePlaying.h"

namespace pawpath {

::testing::AssertionResult BoardAgrees(const CuberCreater& board, const GamePlaying& rules) {
    const int rows = board.numberRow;
    const int cols = board.numberCol;
    if (rules.map.Rows() != rows || rules.map.Cols() != cols) return ::testing::AssertionFailure() << "map size";
    std::set<const Tile*> seen;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const Vec2 cell(r, c);
            const Tile* t = board.listTileScript(r, c);
            const bool playable = r >= 1 && r <= rows - 2 && c >= 1 && c <= cols - 2;
            if (!playable) {
                if (t) return ::testing::AssertionFailure() << "ring cell " << cell.Print() << " holds a tile";
                if (rules.map(r, c)) return ::testing::AssertionFailure() << "ring cell " << cell.Print() << " occupied";
                continue;
            }
            if (!t) return ::testing::AssertionFailure() << "no tile in " << cell.Print();
            if (!seen.insert(t).second) return ::testing::AssertionFailure() << "a tile stands twice, at " << cell.Print();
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
    return ::testing::AssertionSuccess();
}

}  // namespace pawpath
