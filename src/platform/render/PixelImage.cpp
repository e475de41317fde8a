/*
 * Converts between colours and the bytes stored for them. Blending reads and writes through the
 * same pair of methods as other callers, so it inherits their bounds checks and rounding.
 */
#include "platform/render/PixelImage.h"

#include <algorithm>
#include <cmath>

namespace pawpath::platform {

namespace {
std::uint8_t ToByte(float v) {
    // Rounds to the nearest byte: 0.5 gives 127.5, stored as 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

// The buffer size reads the clamped members, not the parameters, so width and height must stay
// declared before pixels.
PixelImage::PixelImage(int width, int height, Color fill)
    : width(std::max(0, width)), height(std::max(0, height)),
      pixels(static_cast<std::size_t>(this->width) * this->height * 4) {
    // Pictures are decoded into fresh images at start-up: convert the colour
    // once, and leave a clear fill to the zeroed vector.
    const std::uint8_t bytes[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    if (bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 0 && bytes[3] == 0) return;
    for (std::size_t i = 0; i < pixels.size(); i += 4) std::copy(bytes, bytes + 4, pixels.begin() + static_cast<std::ptrdiff_t>(i));
}

Color PixelImage::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void PixelImage::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

void PixelImage::BlendPixel(int x, int y, Color c) {
    const Color d = GetPixel(x, y);
    const float a = c.a + d.a * (1.0f - c.a);
    if (a <= 0.0f) {
        SetPixel(x, y, Color::Clear());
        return;
    }
    // Each colour is weighted by its alpha and the sum divided by the resulting alpha, since
    // pixels hold straight alpha: white at 0.5 over opaque black gives 0.5 grey, alpha 1.
    SetPixel(x, y, {(c.r * c.a + d.r * d.a * (1.0f - c.a)) / a,
                    (c.g * c.a + d.g * d.a * (1.0f - c.a)) / a,
                    (c.b * c.a + d.b * d.a * (1.0f - c.a)) / a, a});
}

}  // namespace pawpath::platform
