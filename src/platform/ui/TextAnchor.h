// Where content sits inside a rectangle: text in its box, cells in a grid.
#pragma once

namespace pawpath::platform {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// 0 = left / upper, 1 = centre, 2 = right / lower.
constexpr int HorizontalPart(TextAnchor a) { return static_cast<int>(a) % 3; }
constexpr int VerticalPart(TextAnchor a) { return static_cast<int>(a) / 3; }

}  // namespace pawpath::platform
