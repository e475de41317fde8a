// A rectangle in screen pixels: origin top-left, y down, like pointer events.
#pragma once

namespace pawpath::platform {

struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool operator==(const PixelRect&) const = default;
    constexpr bool Contains(float px, float py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
};

}  // namespace pawpath::platform
