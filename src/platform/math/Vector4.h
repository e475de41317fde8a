// Four floats: rectangles given as bounds (x, y, z, w) in scene values.
#pragma once

namespace pawpath::platform {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace pawpath::platform
