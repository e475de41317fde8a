// Full boards built for the deadlock tests, and the joinability rule of a
// full board worked out independently of the game's path search.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "board/Grid.h"
#include "board/Vec2.h"

namespace pawpath {

// On a board with every playable cell occupied a path can only leave a tile
// into a free cell, and the only free cells are the ring's: two tiles join
// exactly when they are neighbours or lie on one outer line (row 1 or 16,
// column 1 or 9), through the ring beside it.
bool JoinableOnFullBoard(const Vec2& a, const Vec2& b);

// Every pair of equal kinds that JoinableOnFullBoard joins, in scan order.
std::vector<std::pair<Vec2, Vec2>> JoinablePairsOnFullBoard(const Grid<int>& kinds);

// A full 18 x 11 board (ring -1) with the kinds of a late level (kinds 0 to
// 11 on four tiles, 12 to 59 on two) placed so that no pair can be joined.
Grid<int> MakeDeadlockedKinds(std::uint32_t seed);

}  // namespace pawpath
