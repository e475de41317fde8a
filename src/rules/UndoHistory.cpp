#include "rules/UndoHistory.h"

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "platform/GameObject.h"
#include "rules/GamePlaying.h"

namespace pawpath {

void UndoHistory::Prepare(int newRow, int newCol) {
    row = newRow;
    col = newCol;
    cells = (row - 2) * (col - 2);
    const int pairs = cells / 2;
    // A reshuffle follows a pair at most once, and the hint may reshuffle a
    // dealt board that has no move before the first pair.
    capacity = 2 * pairs + 1;
    steps.assign(static_cast<std::size_t>(capacity), Step{});
    tiles.assign(static_cast<std::size_t>(capacity * cells), nullptr);
    kinds.assign(static_cast<std::size_t>(capacity * cells), 0);
    live.assign(static_cast<std::size_t>(capacity * cells), 0);
    newest = -1;
    count = 0;
}

int UndoHistory::Slot(int age) const { return (newest - age + capacity) % capacity; }

UndoHistory::StepKind UndoHistory::LatestKind() const { return steps[static_cast<std::size_t>(newest)].kind; }

void UndoHistory::Record(StepKind kind, const GamePlaying& rules) {
    if (capacity == 0) return;
    newest = (newest + 1) % capacity;
    if (count < capacity) ++count;
    Step& step = steps[static_cast<std::size_t>(newest)];
    step.kind = kind;
    step.winValue = rules.winValue;
    step.number = rules.number + rules.RemovalsUnderWay();
    const CuberCreater& board = *rules.cuberCreater;
    std::size_t k = static_cast<std::size_t>(newest * cells);
    for (int r = 1; r <= row - 2; ++r) {
        for (int c = 1; c <= col - 2; ++c, ++k) {
            Tile* const tile = board.listTileScript(r, c);
            tiles[k] = tile;
            kinds[k] = tile ? tile->index : 0;
            live[k] = rules.map(r, c) ? 1 : 0;
        }
    }
}

void UndoHistory::RestoreLatest(GamePlaying& rules) {
    if (count == 0) return;
    const Step& step = steps[static_cast<std::size_t>(newest)];
    CuberCreater& board = *rules.cuberCreater;
    const int iconCount = static_cast<int>(board.listTileIcon.size());
    std::size_t k = static_cast<std::size_t>(newest * cells);
    for (int r = 1; r <= row - 2; ++r) {
        for (int c = 1; c <= col - 2; ++c, ++k) {
            Tile* const tile = tiles[k];
            board.listTileScript(r, c) = tile;
            const bool occupied = live[k] != 0;
            rules.map(r, c) = occupied;
            if (!tile) continue;
            tile->index = kinds[k];
            if (kinds[k] >= 0 && kinds[k] < iconCount) tile->SetSprite(board.listTileIcon[static_cast<std::size_t>(kinds[k])]);
            if (!occupied) {
                tile->SetDie();
                continue;
            }
            tile->SetFree();
            tile->SetValue(r, c);
            // A tile taken back from a removal was only hidden where it stood.
            tile->GetGameObject().SetActive(true);
            const platform::Vector2 rest = board.listPos(r, c);
            if (tile->GetTransform().GetPosition().XY() != rest) tile->MovingToPos(rest);
        }
    }
    rules.number = step.number;
    rules.winValue = step.winValue;
    newest = (newest - 1 + capacity) % capacity;
    --count;
}

}  // namespace pawpath
