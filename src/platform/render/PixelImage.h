// A picture in memory: RGBA, 8 bits a channel, straight alpha, rows top to
// bottom. Art is drawn into these and textures are made from them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"

namespace pawpath::platform {

class PixelImage {
public:
    PixelImage() = default;
    PixelImage(int width, int height, Color fill = Color::Clear());

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return width == 0 || height == 0; }

    // Out-of-range reads give a clear colour and writes are dropped, so art
    // code can draw shapes that overhang the edge.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Source-over blend of `c` onto the pixel.
    void BlendPixel(int x, int y, Color c);

    const std::uint8_t* Data() const { return pixels.data(); }
    std::uint8_t* Data() { return pixels.data(); }
    std::size_t ByteSize() const { return pixels.size(); }

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4
};

}  // namespace pawpath::platform
