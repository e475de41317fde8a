// Full boards built for the deadlock tests and benchmarks, and the
// joinability rule of a full board worked out independently of the game's
// path search. Header-only, so the benchmarks can build the same boards.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "board/Grid.h"
#include "board/Vec2.h"

namespace pawpath {

// On a board with every playable cell occupied a path can only leave a tile
// into a free cell, and the only free cells are the ring's: two tiles join
// exactly when they are neighbours or lie on one outer line (row 1 or 16,
// column 1 or 9), through the ring beside it.
inline bool JoinableOnFullBoard(const Vec2& a, const Vec2& b) {
    const int dr = a.R > b.R ? a.R - b.R : b.R - a.R;
    const int dc = a.C > b.C ? a.C - b.C : b.C - a.C;
    const bool outerLine = (a.R == b.R && (a.R == 1 || a.R == 16)) || (a.C == b.C && (a.C == 1 || a.C == 9));
    return dr + dc == 1 || outerLine;
}

// Every pair of equal kinds that JoinableOnFullBoard joins, in scan order.
inline std::vector<std::pair<Vec2, Vec2>> JoinablePairsOnFullBoard(const Grid<int>& kinds) {
    std::vector<std::pair<Vec2, Vec2>> pairs;
    for (int i = 0; i < 144; ++i) {
        for (int j = i + 1; j < 144; ++j) {
            const Vec2 a(1 + i / 9, 1 + i % 9), b(1 + j / 9, 1 + j % 9);
            if (kinds[a] == kinds[b] && JoinableOnFullBoard(a, b)) pairs.emplace_back(a, b);
        }
    }
    return pairs;
}

// A full 18 x 11 board (ring -1) with the kinds of a late level (kinds 0 to
// 11 on four tiles, 12 to 59 on two) placed so that no pair can be joined.
inline Grid<int> MakeDeadlockedKinds(std::uint32_t seed) {
    const auto cellOf = [](int i) { return Vec2(1 + i / 9, 1 + i % 9); };
    std::vector<int> deck;
    for (int k = 0; k < 60; ++k) deck.insert(deck.end(), k < 12 ? 4 : 2, k);
    std::mt19937 random(seed);
    std::shuffle(deck.begin(), deck.end(), random);
    Grid<int> kinds(18, 11, -1);
    for (int i = 0; i < 144; ++i) kinds[cellOf(i)] = deck[static_cast<std::size_t>(i)];

    // Tiles of v's kind that v could be joined with.
    const auto conflicts = [&](const Vec2& v) {
        int n = 0;
        for (int i = 0; i < 144; ++i) {
            const Vec2 w = cellOf(i);
            if (w != v && kinds[w] == kinds[v] && JoinableOnFullBoard(v, w)) ++n;
        }
        return n;
    };
    // Swap a tile that can be joined with a random other one whenever that
    // leaves fewer joinable tiles at the two cells; a few hundred swaps do.
    std::uniform_int_distribution<int> anyCell(0, 143);
    for (int step = 0; step < 200000; ++step) {
        int bad = 0;
        while (bad < 144 && conflicts(cellOf(bad)) == 0) ++bad;
        if (bad == 144) return kinds;
        const Vec2 here = cellOf(bad), other = cellOf(anyCell(random));
        const int before = conflicts(here) + conflicts(other);
        std::swap(kinds[here], kinds[other]);
        if (conflicts(here) + conflicts(other) >= before) std::swap(kinds[here], kinds[other]);
    }
    throw std::runtime_error("no deadlocked layout found for this seed");
}

}  // namespace pawpath
