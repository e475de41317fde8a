// The steps a level can take back: before every removed pair and every
// reshuffle, the board as it stood (which tile in which cell, its kind,
// which cells were occupied, the pair count), so an undo puts it back exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pawpath {

class GamePlaying;
class Tile;

class UndoHistory {
public:
    enum class StepKind : std::uint8_t { Pair, Reshuffle };

    // Bounds the store for a board of `row` x `col` cells, ring included:
    // room for every pair of the level and a reshuffle after each. Nothing
    // is taken yet: the store grows with the steps recorded, and keeps what
    // it grew to for the levels after, so a level played no further than
    // one before it allocates nothing.
    void Prepare(int row, int col);
    // Forgets every step; the next one is kept from the first slot again,
    // in the room already grown.
    void Clear() {
        count = 0;
        newest = -1;
    }

    // Keeps the board as it stands now. A full store forgets its oldest step
    // rather than grow.
    void Record(StepKind kind, const GamePlaying& rules);
    // Puts the board back as the newest step kept it and forgets that step.
    // The tiles that must change cell slide back to it.
    void RestoreLatest(GamePlaying& rules);

    bool IsEmpty() const { return count == 0; }
    int Size() const { return count; }
    int Capacity() const { return capacity; }
    // Steps the store has room for now, kept or not: at most Capacity().
    int StoredSteps() const { return static_cast<int>(steps.size()); }
    // The kind of the newest step kept; Pair when none is.
    StepKind LatestKind() const;

private:
    struct Step {
        StepKind kind = StepKind::Pair;
        std::int32_t number = 0;
        std::int32_t winValue = 0;
    };
    // One playable cell of one step, in four bytes, so every step a level of
    // 144 cells can take fits in 84 kB. Kinds index the tile pictures, a few
    // dozen, so 15 bits hold any.
    struct Cell {
        std::uint16_t tile = kNoTile;  // the tile's slot in `roster`
        std::int16_t kind : 15 = 0;
        std::uint16_t live : 1 = 0;    // the cell was occupied
    };
    static constexpr std::uint16_t kNoTile = 0xFFFF;
    static_assert(sizeof(Cell) == 4);

    int Slot(int age) const;  // 0 is the newest step
    // The tile's slot in `roster`, added when new. `hint` is where it is
    // looked for first: a tile mostly stands where it stood last time.
    std::uint16_t RosterSlot(Tile* tile, std::size_t hint);

    int row = 0;
    int col = 0;
    int cells = 0;        // playable cells per step
    int capacity = 0;
    int newest = -1;      // slot of the newest step
    int count = 0;
    std::vector<Step> steps;
    std::vector<Cell> board;  // per step, per playable cell in scan order
    // Every tile object the steps name. The board's tiles are made once and
    // reused by every level, so this stays as long as the board.
    std::vector<Tile*> roster;
};

}  // namespace pawpath
