// The saved board text read back and checked before anything is built from
// it: one token per playable cell, "x" for an empty cell or the tile's kind,
// each followed by "-". A pure function, shared by the restore and the fuzzer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pawpath {

struct SavedBoard {
    static constexpr int kRows = 16;
    static constexpr int kCols = 9;
    static constexpr int kCells = kRows * kCols;
    static constexpr std::int8_t kEmpty = -1;

    // Kinds in scan order (row 1 first, column 1 first within a row);
    // kEmpty where the cell is empty.
    std::array<std::int8_t, kCells> kinds{};
    int liveTiles = 0;
    // Empty when the text passed every check; otherwise why it did not.
    std::string reason;

    bool Ok() const { return reason.empty(); }
    std::int8_t KindAt(int row, int col) const { return kinds[static_cast<std::size_t>((row - 1) * kCols + (col - 1))]; }

    // A board that can be played to its end: exactly 144 tokens, each "x" or
    // plain decimal digits, every kind below 60 and below `tileKinds` (the
    // pictures there are), every kind an even number of times (an odd one
    // could never be cleared and would make the reshuffle search for ever),
    // and at least one live tile. Never throws.
    static SavedBoard Parse(std::string_view text, int tileKinds);
};

}  // namespace pawpath
