/*
 * Turns the saved text into 144 cell kinds in one pass from left to right, then checks the totals
 * over the whole board. The first check that fails ends the parse, and the reason it leaves is
 * what makes Ok() false.
 */
#include "persistence/SavedBoard.h"

#include <charconv>

namespace pawpath {

namespace {

constexpr int kKindLimit = 60;
// The longest text the game writes: 144 two-digit kinds and their separators.
// Anything longer is rejected before it is scanned.
constexpr std::size_t kLongestText = SavedBoard::kCells * 3;

// The board handed back keeps the cells and liveTiles read before the failure, so a caller has to
// ask Ok() before using them.
SavedBoard Rejected(SavedBoard board, std::string reason) {
    board.reason = std::move(reason);
    return board;
}

}  // namespace

SavedBoard SavedBoard::Parse(std::string_view text, int tileKinds) {
    SavedBoard board;
    // A value-initialised cell would hold 0, which is a real kind.
    board.kinds.fill(kEmpty);
    if (text.empty()) return Rejected(board, "the saved board is empty");
    if (text.size() > kLongestText) {
        return Rejected(board, "the saved board is " + std::to_string(text.size()) + " characters long, more than " +
                                   std::to_string(kLongestText));
    }
    // With 36 pictures the highest kind accepted is 35; with 80 it is 59, which keeps every index
    // inside counts.
    const int limit = tileKinds < kKindLimit ? tileKinds : kKindLimit;
    std::array<int, kKindLimit> counts{};
    std::size_t at = 0;
    int cell = 0;
    while (at < text.size()) {
        const std::size_t dash = text.find('-', at);
        if (dash == std::string_view::npos) return Rejected(board, "the saved board does not end with '-'");
        const std::string_view token = text.substr(at, dash - at);
        at = dash + 1;
        // Tested before the token is read, so a 145th one never writes past kinds.
        if (cell >= kCells) return Rejected(board, "the saved board has more than 144 cells");
        if (token == "x") {
            ++cell;
            continue;
        }
        // In "x--" the second dash closes a token with nothing in it, reported as cell 1.
        if (token.empty()) return Rejected(board, "cell " + std::to_string(cell) + " of the saved board is empty");
        int kind = 0;
        const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), kind);
        // from_chars would take a leading '-' and stops at the first non-digit.
        if (error != std::errc() || end != token.data() + token.size() || token.front() == '-' || token.front() == '+') {
            return Rejected(board, "cell " + std::to_string(cell) + " of the saved board is not a kind: '" +
                                       std::string(token.substr(0, 8)) + "'");
        }
        if (kind >= limit) {
            return Rejected(board, "cell " + std::to_string(cell) + " of the saved board has kind " +
                                       std::to_string(kind) + ", there are " + std::to_string(limit));
        }
        board.kinds[static_cast<std::size_t>(cell)] = static_cast<std::int8_t>(kind);
        ++counts[static_cast<std::size_t>(kind)];
        ++board.liveTiles;
        ++cell;
    }
    if (cell != kCells) return Rejected(board, "the saved board has " + std::to_string(cell) + " cells, not 144");
    // Kinds that never appeared count 0 and pass as even.
    for (int k = 0; k < kKindLimit; ++k) {
        if (counts[static_cast<std::size_t>(k)] % 2 != 0) {
            return Rejected(board, "kind " + std::to_string(k) + " appears an odd number of times on the saved board");
        }
    }
    // A board of 144 "x" tokens passes the even test, so it needs this one.
    if (board.liveTiles == 0) return Rejected(board, "the saved board has no tile left");
    return board;
}

}  // namespace pawpath
