/*
 * Resolves the chosen pair and closes the gaps it leaves. CallAction picks the movement type,
 * ResolvePair does the removal, and if that succeeds the row or column of each removed tile is
 * reordered by LineCloser. The map, the tile table and the tiles' own cells are updated together,
 * so they agree before the slides have ended.
 */
#include "rules/TypeAction.h"

#include <array>

#include "board/CuberCreater.h"
#include "board/Tile.h"

namespace pawpath {

void TypeAction::CallAction(int type, Vec2 newVec2) {
    switch (type) {
        case 1: CheckType1(newVec2); break;
        case 2: CheckType2(newVec2); break;
        case 3: CheckType3(newVec2); break;
        case 4: CheckType4(newVec2); break;
        case 5: CheckType5(newVec2); break;
        case 6: CheckType6(newVec2); break;
        case 7: CheckType7(newVec2); break;
        default: break;
    }
}

void TypeAction::CheckType1(Vec2) { ResolveAndClose(1); }
void TypeAction::CheckType2(Vec2) { ResolveAndClose(2); }
void TypeAction::CheckType3(Vec2) { ResolveAndClose(3); }
void TypeAction::CheckType4(Vec2) { ResolveAndClose(4); }
void TypeAction::CheckType5(Vec2) { ResolveAndClose(5); }
void TypeAction::CheckType6(Vec2) { ResolveAndClose(6); }
void TypeAction::CheckType7(Vec2) { ResolveAndClose(7); }

void TypeAction::ResolveAndClose(int type) {
    if (ResolvePair()) CloseLinesOfPair(LineCloser::ForType(type));
}

void TypeAction::CloseLinesOfPair(const LineCloser::Movement& movement) {
    if (!movement.moves) return;
    const bool alongRow = movement.alongRow;
    const int first = alongRow ? pos1->R : pos1->C;
    const int second = alongRow ? pos2->R : pos2->C;
    CloseLine(alongRow, first, movement.packing);
    // A pair in one line closes that line once; otherwise each of the two lines is closed.
    if (second != first) CloseLine(alongRow, second, movement.packing);
}

void TypeAction::CloseLine(bool alongRow, int line, LineCloser::Packing packing) {
    CuberCreater& board = *cuberCreater;
    const int n = alongRow ? col - 2 : row - 2;
    if (n > LineCloser::kMaxLine) return;
    const int center = alongRow ? centerCol : centerRow;
    const auto cellAt = [&](int k) { return alongRow ? Vec2(line, k) : Vec2(k, line); };

    // The tiles as they stand before any of them is written back.
    std::array<Tile*, LineCloser::kMaxLine> before{};
    for (int k = 1; k <= n; ++k) before[static_cast<std::size_t>(k - 1)] = board.listTileScript[cellAt(k)];
    LineCloser::Order order{};
    // With five cells, 2 and 5 empty, LiveFirst gives 1, 3, 4, 2, 5, so the tile of cell 3 goes to
    // cell 2. The map is read in full here, before the loop below changes it.
    LineCloser::Close(packing, n, center, [&](int k) { return map[cellAt(k)]; }, order);

    for (int k = 0; k < n; ++k) {
        const Vec2 cell = cellAt(k + 1);
        Tile* const tile = before[static_cast<std::size_t>(order[static_cast<std::size_t>(k)] - 1)];
        // A tile that keeps its cell is left alone, so no slide is started for it.
        if (board.listTileScript[cell] == tile) continue;
        board.listTileScript[cell] = tile;
        // A removed tile is only bookkeeping now: it never moves on screen.
        if (tile->isDie()) {
            map[cell] = false;
            continue;
        }
        map[cell] = true;
        tile->SetValue(cell.R, cell.C);
        tile->MovingToPos(board.listPos[cell]);
    }
}

}  // namespace pawpath
