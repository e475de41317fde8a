#include "board/Vec2.h"

#include <algorithm>
#include <cstdlib>

namespace pawpath {

std::int32_t Vec2::FastDistance(const Vec2& v1, const Vec2& v2) {
    r = std::abs(v1.R - v2.R);
    c = std::abs(v1.C - v2.C);
    return std::max(r, c);
}

std::string Vec2::Print() const {
    // Appended piece by piece: g++ 12 at -O2 warns falsely (-Wrestrict)
    // about a literal prepended to a temporary string.
    std::string text(1, '(');
    text += std::to_string(R);
    text += ',';
    text += std::to_string(C);
    text += ')';
    return text;
}

}  // namespace pawpath
