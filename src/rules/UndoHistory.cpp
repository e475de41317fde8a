/*
 * Keeps board snapshots in a ring of at most `capacity` slots, where `newest` marks the latest and
 * `count` how many can be undone. Slot s owns steps[s] and the `cells` entries of `board` from s *
 * cells on. Record fills the next slot and RestoreLatest writes the latest one back and steps the
 * ring backwards. Prepare has to come first: with a capacity of 0, Record keeps nothing.
 */
#include "rules/UndoHistory.h"

#include <algorithm>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "platform/GameObject.h"
#include "rules/GamePlaying.h"

namespace pawpath {

void UndoHistory::Prepare(int newRow, int newCol) {
    row = newRow;
    col = newCol;
    // The ring of border cells is left out: an 18 x 11 board has 16 * 9 = 144 playable cells, 72
    // pairs and a capacity of 145.
    cells = (row - 2) * (col - 2);
    const int pairs = cells / 2;
    // A reshuffle follows a pair at most once, and the hint may reshuffle a
    // dealt board that has no move before the first pair.
    capacity = 2 * pairs + 1;
    steps.clear();
    board.clear();
    roster.clear();
    newest = -1;
    count = 0;
}

int UndoHistory::Slot(int age) const { return (newest - age + capacity) % capacity; }

UndoHistory::StepKind UndoHistory::LatestKind() const {
    return count == 0 ? StepKind::Pair : steps[static_cast<std::size_t>(newest)].kind;
}

std::uint16_t UndoHistory::RosterSlot(Tile* tile, std::size_t hint) {
    if (hint < roster.size() && roster[hint] == tile) return static_cast<std::uint16_t>(hint);
    const auto it = std::find(roster.begin(), roster.end(), tile);
    if (it != roster.end()) return static_cast<std::uint16_t>(it - roster.begin());
    roster.push_back(tile);
    return static_cast<std::uint16_t>(roster.size() - 1);
}

void UndoHistory::Record(StepKind kind, const GamePlaying& rules) {
    if (capacity == 0) return;
    newest = (newest + 1) % capacity;
    if (count < capacity) ++count;
    // True just when a slot is reached for the first time; slots used before are overwritten in
    // place.
    if (static_cast<std::size_t>(newest) == steps.size()) {
        // Room for one more step; the store never holds more than its bound.
        if (steps.size() == steps.capacity()) {
            // Room grows 8, 16, 32 and so on, cut off at `capacity`; `board` is reserved in step
            // with `steps`.
            const std::size_t more =
                std::min<std::size_t>(static_cast<std::size_t>(capacity), std::max<std::size_t>(8, 2 * steps.size()));
            steps.reserve(more);
            board.reserve(more * static_cast<std::size_t>(cells));
        }
        steps.emplace_back();
        board.resize(board.size() + static_cast<std::size_t>(cells));
    }
    Step& step = steps[static_cast<std::size_t>(newest)];
    step.kind = kind;
    step.winValue = rules.winValue;
    // Removals still under way are added in, and the sum is what an undo writes back.
    step.number = rules.number + rules.RemovalsUnderWay();
    const CuberCreater& tiles = *rules.cuberCreater;
    std::size_t k = static_cast<std::size_t>(newest * cells);
    std::size_t cell = 0;
    for (int r = 1; r <= row - 2; ++r) {
        for (int c = 1; c <= col - 2; ++c, ++k, ++cell) {
            Tile* const tile = tiles.listTileScript(r, c);
            Cell& kept = board[k];
            kept.tile = tile ? RosterSlot(tile, cell) : kNoTile;
            kept.kind = static_cast<std::int16_t>(tile ? tile->index : 0);
            kept.live = rules.map(r, c) ? 1 : 0;
        }
    }
}

void UndoHistory::RestoreLatest(GamePlaying& rules) {
    if (count == 0) return;
    const Step& step = steps[static_cast<std::size_t>(newest)];
    CuberCreater& tiles = *rules.cuberCreater;
    const int iconCount = static_cast<int>(tiles.listTileIcon.size());
    std::size_t k = static_cast<std::size_t>(newest * cells);
    for (int r = 1; r <= row - 2; ++r) {
        for (int c = 1; c <= col - 2; ++c, ++k) {
            const Cell& kept = board[k];
            Tile* const tile = kept.tile == kNoTile ? nullptr : roster[kept.tile];
            tiles.listTileScript(r, c) = tile;
            const bool occupied = kept.live != 0;
            rules.map(r, c) = occupied;
            if (!tile) continue;
            const int kind = kept.kind;
            tile->index = kind;
            if (kind >= 0 && kind < iconCount) tile->SetSprite(tiles.listTileIcon[static_cast<std::size_t>(kind)]);
            if (!occupied) {
                tile->SetDie();
                continue;
            }
            tile->SetFree();
            tile->SetValue(r, c);
            // A tile taken back from a removal was only hidden where it stood.
            tile->GetGameObject().SetActive(true);
            const platform::Vector2 rest = tiles.listPos(r, c);
            // Only a tile away from its resting place slides.
            if (tile->GetTransform().GetPosition().XY() != rest) tile->MovingToPos(rest);
        }
    }
    rules.number = step.number;
    rules.winValue = step.winValue;
    // Undoing slot 0 wraps to capacity - 1, so the next Record lands in slot 0 again and not
    // beyond the end of `steps`.
    newest = (newest - 1 + capacity) % capacity;
    --count;
}

}  // namespace pawpath
