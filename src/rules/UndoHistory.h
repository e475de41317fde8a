// The steps a level can take back: before every removed pair and every
// reshuffle, the board as it stood (which tile in which cell, its kind,
// which cells were occupied, the pair count), so an undo puts it back exactly.
#pragma once

#include <cstdint>
#include <vector>

namespace pawpath {

class GamePlaying;
class Tile;

class UndoHistory {
public:
    enum class StepKind : std::uint8_t { Pair, Reshuffle };

    // Sizes the store once for a board of `row` x `col` cells, ring included:
    // room for every pair of the level and a reshuffle after each, so play
    // never allocates.
    void Prepare(int row, int col);
    void Clear() { count = 0; }

    // Keeps the board as it stands now. A full store forgets its oldest step
    // rather than grow.
    void Record(StepKind kind, const GamePlaying& rules);
    // Puts the board back as the newest step kept it and forgets that step.
    // The tiles that must change cell slide back to it.
    void RestoreLatest(GamePlaying& rules);

    bool IsEmpty() const { return count == 0; }
    int Size() const { return count; }
    int Capacity() const { return capacity; }
    StepKind LatestKind() const;

private:
    struct Step {
        StepKind kind = StepKind::Pair;
        std::int32_t number = 0;
        std::int32_t winValue = 0;
    };

    int Slot(int age) const;  // 0 is the newest step

    int row = 0;
    int col = 0;
    int cells = 0;        // playable cells per step
    int capacity = 0;
    int newest = -1;      // slot of the newest step
    int count = 0;
    std::vector<Step> steps;
    // Per step, per playable cell in scan order: the tile object, its kind,
    // whether the cell was occupied.
    std::vector<Tile*> tiles;
    std::vector<std::int32_t> kinds;
    std::vector<std::uint8_t> live;
};

}  // namespace pawpath
