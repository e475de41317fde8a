// A joining path between two tiles: its end cells and the turning cells
// between them, in order from the first tile to the second. A plain value
// with room for four points, so a path search never allocates.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "board/Vec2.h"

namespace pawpath {

class LPath {
public:
    std::int32_t N = 0;          // how many of PATH's entries count
    std::array<Vec2, 4> PATH{};

    LPath(const Vec2& p0, const Vec2& p1);
    // A turning cell that lies in line with its neighbours is no turn: both
    // of these drop it.
    LPath(const Vec2& p0, const Vec2& p1, const Vec2& p2);
    LPath(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3);

    // Removes the middle point of any three consecutive points in one row or
    // one column, until no such three are left.
    void Trim();
    // Drops the point at `index` (0 to 3), moving the later points forward;
    // any other index changes nothing.
    void Remove(int index);

    // "lpath=" and the points, as in "lpath=(1,1)(1,4)".
    std::string Print() const;

    // The number of points the path was made with; only the first N count.

private:
    std::int32_t length = 0;
};

}  // namespace pawpath
