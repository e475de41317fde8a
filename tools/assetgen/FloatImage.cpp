/*
 * Converts pictures to and from premultiplied colour and combines whole canvases. `FromPixels`
 * multiplies alpha in and `ToPixels` divides it out again, so everything between the two can add
 * and scale the four channels alike.
 */
#include "FloatImage.h"

#include <algorithm>
#include <cmath>

namespace pawpath::assetgen {

FloatImage FloatImage::FromPixels(const platform::PixelImage& image) {
    FloatImage out(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) out.At(x, y) = Rgba::From(image.GetPixel(x, y));
    }
    return out;
}

platform::PixelImage FloatImage::ToPixels() const {
    platform::PixelImage out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba& p = At(x, y);
            const float a = std::clamp(p.a, 0.0f, 1.0f);
            // Dividing by an alpha this close to zero would give meaningless colours, or fail at
            // exactly zero.
            if (a <= 1e-5f) {
                out.SetPixel(x, y, platform::Color::Clear());
                continue;
            }
            out.SetPixel(x, y, {std::clamp(p.r / a, 0.0f, 1.0f), std::clamp(p.g / a, 0.0f, 1.0f),
                                std::clamp(p.b / a, 0.0f, 1.0f), a});
        }
    }
    return out;
}

// Parts of `src` beyond the canvas are skipped by `Blend`, so x and y may be negative.
void FloatImage::Draw(const FloatImage& src, int x, int y, float opacity) {
    for (int sy = 0; sy < src.height; ++sy) {
        for (int sx = 0; sx < src.width; ++sx) Blend(x + sx, y + sy, src.At(sx, sy), opacity);
    }
}

void FloatImage::Place(const FloatImage& src, int x, int y) {
    for (int sy = 0; sy < src.height; ++sy) {
        for (int sx = 0; sx < src.width; ++sx) {
            // Clear source pixels are copied too and erase what was there, unlike in `Draw`.
            if (Contains(x + sx, y + sy)) At(x + sx, y + sy) = src.At(sx, sy);
        }
    }
}

FloatImage FloatImage::Blurred(int radius, int passes) const {
    FloatImage a = *this;
    if (radius <= 0) return a;
    FloatImage b(width, height);
    const float norm = 1.0f / (2 * radius + 1);
    auto pass = [&](const FloatImage& from, FloatImage& to, bool horizontal) {
        const int lines = horizontal ? height : width;
        const int length = horizontal ? width : height;
        for (int line = 0; line < lines; ++line) {
            auto at = [&](int i) -> const Rgba& {
                // Outside the picture counts as clear, so edges fade out.
                static const Rgba clear{};
                if (i < 0 || i >= length) return clear;
                return horizontal ? from.At(i, line) : from.At(line, i);
            };
            // The sum starts as the window around pixel 0 and then slides, so the cost per pixel
            // does not grow with the radius.
            Rgba sum{};
            for (int i = -radius; i <= radius; ++i) {
                const Rgba& p = at(i);
                sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
            }
            for (int i = 0; i < length; ++i) {
                Rgba& out = horizontal ? to.At(i, line) : to.At(line, i);
                out = sum.Scaled(norm);
                const Rgba& add = at(i + radius + 1);
                // With radius 1 at i = 0 the window covers -1 to 1; adding 2 and dropping -1 moves
                // it on. The dropped pixel's output is already written by then, so `from` and `to`
                // must be different images.
                const Rgba& sub = at(i - radius);
                sum = {sum.r + add.r - sub.r, sum.g + add.g - sub.g, sum.b + add.b - sub.b, sum.a + add.a - sub.a};
            }
        }
    };
    // Each round goes from `a` to `b` and back, so the result always ends up in `a`.
    for (int p = 0; p < passes; ++p) {
        pass(a, b, true);
        pass(b, a, false);
    }
    return a;
}

FloatImage FloatImage::Silhouette(platform::Color color) const {
    FloatImage out(width, height);
    for (int y = 0; y < height; ++y) {
        // The two alphas multiply: a half-opaque colour over a half-opaque pixel gives 0.25.
        for (int x = 0; x < width; ++x) out.At(x, y) = Rgba::From({color.r, color.g, color.b, color.a * At(x, y).a});
    }
    return out;
}

}  // namespace pawpath::assetgen
