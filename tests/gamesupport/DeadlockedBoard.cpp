/*
 * Builds full boards of 16 rows by 9 columns on which no two equal tiles can be joined, and lists
 * the joinable pairs of a given full board. Both rest on one rule that looks at positions alone.
 * The builder deals a shuffled deck, then repairs it by swaps until a scan of all cells finds no
 * conflict. Cells count from 1, since the grid has a ring around them.
 */
#include "gamesupport/DeadlockedBoard.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace pawpath {

namespace {

bool OnOuterLine(const Vec2& a, const Vec2& b) {
    return (a.R == b.R && (a.R == 1 || a.R == 16)) || (a.C == b.C && (a.C == 1 || a.C == 9));
}

// Tiles of cell v's kind that v could be joined with.
int Conflicts(const Grid<int>& kinds, const Vec2& v) {
    int n = 0;
    for (int r = 1; r <= 16; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const Vec2 w(r, c);
            // Without w != v, a cell on an outer line would count as its own partner.
            if (w != v && kinds[w] == kinds[v] && JoinableOnFullBoard(v, w)) ++n;
        }
    }
    return n;
}

}  // namespace

bool JoinableOnFullBoard(const Vec2& a, const Vec2& b) {
    const int dr = a.R > b.R ? a.R - b.R : b.R - a.R;
    const int dc = a.C > b.C ? a.C - b.C : b.C - a.C;
    return dr + dc == 1 || OnOuterLine(a, b);
}

std::vector<std::pair<Vec2, Vec2>> JoinablePairsOnFullBoard(const Grid<int>& kinds) {
    std::vector<std::pair<Vec2, Vec2>> pairs;
    for (int i = 0; i < 144; ++i) {
        // Starting at i + 1 lists each pair once, earlier cell first.
        for (int j = i + 1; j < 144; ++j) {
            const Vec2 a(1 + i / 9, 1 + i % 9), b(1 + j / 9, 1 + j % 9);
            if (kinds[a] == kinds[b] && JoinableOnFullBoard(a, b)) pairs.emplace_back(a, b);
        }
    }
    return pairs;
}

Grid<int> MakeDeadlockedKinds(std::uint32_t seed) {
    std::vector<int> deck;
    for (int k = 0; k < 60; ++k) {
        // 12 kinds of 4 and 48 of 2 make 48 + 96 = 144 tiles, one per cell.
        const int copies = k < 12 ? 4 : 2;
        for (int i = 0; i < copies; ++i) deck.push_back(k);
    }
    std::mt19937 random(seed);
    std::shuffle(deck.begin(), deck.end(), random);
    Grid<int> kinds(18, 11, -1);
    for (int i = 0; i < 144; ++i) kinds(1 + i / 9, 1 + i % 9) = deck[static_cast<std::size_t>(i)];

    // Swap a tile that can be joined with a random other one whenever that
    // leaves fewer joinable tiles at the two cells; a few hundred swaps do.
    std::uniform_int_distribution<int> anyCell(0, 143);
    for (int step = 0; step < 200000; ++step) {
        Vec2 bad;
        bool found = false;
        for (int i = 0; i < 144 && !found; ++i) {
            bad = Vec2(1 + i / 9, 1 + i % 9);
            found = Conflicts(kinds, bad) > 0;
        }
        if (!found) return kinds;
        const int j = anyCell(random);
        const Vec2 other(1 + j / 9, 1 + j % 9);
        const int before = Conflicts(kinds, bad) + Conflicts(kinds, other);
        std::swap(kinds[bad], kinds[other]);
        // A swap stays only if the sum strictly falls; a tie, as when both cells are the same, is
        // undone.
        if (Conflicts(kinds, bad) + Conflicts(kinds, other) >= before) std::swap(kinds[bad], kinds[other]);
    }
    throw std::runtime_error("no deadlocked layout found for this seed");
}

}  // namespace pawpath
