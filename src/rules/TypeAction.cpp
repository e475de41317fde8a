#include "rules/TypeAction.h"

#include <vector>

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

void TypeAction::CheckType1(Vec2) { ResolvePair(); }

void TypeAction::CheckType2(Vec2) {
    if (ResolvePair()) CloseLinesOfPair(true, Packing::LiveFirst);
}

void TypeAction::CheckType3(Vec2) {
    if (ResolvePair()) CloseLinesOfPair(true, Packing::DeadFirst);
}

void TypeAction::CheckType4(Vec2) {
    if (ResolvePair()) CloseLinesOfPair(false, Packing::LiveFirst);
}

void TypeAction::CheckType5(Vec2) {
    if (ResolvePair()) CloseLinesOfPair(false, Packing::DeadFirst);
}

void TypeAction::CheckType6(Vec2) {
    if (ResolvePair()) CloseLinesOfPair(false, Packing::LiveToBothEnds);
}

void TypeAction::CheckType7(Vec2) {
    if (ResolvePair()) CloseLinesOfPair(true, Packing::LiveToBothEnds);
}

void TypeAction::CloseLinesOfPair(bool alongRow, Packing packing) {
    const int first = alongRow ? pos1->R : pos1->C;
    const int second = alongRow ? pos2->R : pos2->C;
    CloseLine(alongRow, first, packing);
    if (second != first) CloseLine(alongRow, second, packing);
}

void TypeAction::CloseLine(bool alongRow, int line, Packing packing) {
    CuberCreater& board = *cuberCreater;
    const int n = alongRow ? col - 2 : row - 2;
    const int center = alongRow ? centerCol : centerRow;
    const auto cellAt = [&](int k) { return alongRow ? Vec2(line, k) : Vec2(k, line); };

    // The tiles in their new order, each part keeping its order along the line.
    std::vector<Tile*> order;
    order.reserve(static_cast<std::size_t>(n));
    const auto take = [&](int from, int to, bool live) {
        for (int k = from; k <= to; ++k) {
            const Vec2 cell = cellAt(k);
            if (map[cell] == live) order.push_back(board.listTileScript[cell]);
        }
    };
    switch (packing) {
        case Packing::LiveFirst:
            take(1, n, true);
            take(1, n, false);
            break;
        case Packing::DeadFirst:
            take(1, n, false);
            take(1, n, true);
            break;
        case Packing::LiveToBothEnds:
            take(1, center, true);
            take(1, n, false);
            take(center + 1, n, true);
            break;
    }

    for (int k = 0; k < n; ++k) {
        const Vec2 cell = cellAt(k + 1);
        Tile* const tile = order[static_cast<std::size_t>(k)];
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
