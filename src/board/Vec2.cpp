#include "board/Vec2.h"

#include <algorithm>
#include <cstdlib>

namespace pawpath {

std::int32_t Vec2::FastDistance(const Vec2& v1, const Vec2& v2) {
    r = std::abs(v1.R - v2.R);
    c = std::abs(v1.C - v2.C);
    return std::max(r, c);
}

std::string Vec2::Print() const { return "(" + std::to_string(R) + "," + std::to_string(C) + ")"; }

}  // namespace pawpath
