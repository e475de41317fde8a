// A grid coordinate: row R and column C of a board cell, ring included.
// Small and copied freely; the path search builds many of them per test.
#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Vector2.h"

namespace pawpath {

struct Vec2 {
    std::int32_t R = 0;
    std::int32_t C = 0;

    // Written by FastDistance: the row and column differences of its last call.
    static inline std::int32_t r = 0;
    static inline std::int32_t c = 0;

    constexpr Vec2() = default;
    constexpr Vec2(std::int32_t row, std::int32_t col) : R(row), C(col) {}
    // x is taken as the column and y as the row, each truncated toward zero.
    constexpr explicit Vec2(platform::Vector2 vec)
        : R(static_cast<std::int32_t>(vec.y)), C(static_cast<std::int32_t>(vec.x)) {}

    constexpr bool operator==(const Vec2&) const = default;

    // King moves between two cells: the larger of the row and column differences.
    static std::int32_t FastDistance(const Vec2& v1, const Vec2& v2);

    // "(R,C)" with no spaces.
    std::string Print() const;
};

}  // namespace pawpath
