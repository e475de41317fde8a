// A working canvas for the asset tool: premultiplied float RGBA, so layers of
// soft shadows and gradients blend without 8-bit banding until the final write.
#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/render/PixelImage.h"

namespace pawpath::assetgen {

// Premultiplied colour: r, g, b already multiplied by a.
struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    static Rgba From(platform::Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }
    Rgba Scaled(float k) const { return {r * k, g * k, b * k, a * k}; }
};

class FloatImage {
public:
    FloatImage() = default;
    FloatImage(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    static FloatImage FromPixels(const platform::PixelImage& image);
    platform::PixelImage ToPixels() const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Rgba& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Rgba& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // Source-over of a premultiplied colour, weighted by coverage in [0, 1].
    void Blend(int x, int y, Rgba c, float coverage = 1.0f) {
        if (!Contains(x, y) || coverage <= 0.0f) return;
        Rgba& d = At(x, y);
        const Rgba s = c.Scaled(coverage);
        const float k = 1.0f - s.a;
        d = {s.r + d.r * k, s.g + d.g * k, s.b + d.b * k, s.a + d.a * k};
    }

    // Draws `src` with its top-left corner at (x, y), source-over.
    void Draw(const FloatImage& src, int x, int y, float opacity = 1.0f);
    // Copies a region, replacing what was there (for packing sheets).
    void Place(const FloatImage& src, int x, int y);
    // Box blur passes on every channel; three passes look close to a Gaussian.
    FloatImage Blurred(int radius, int passes = 3) const;
    // The image's alpha as a flat colour, for drop shadows of free-form art.
    FloatImage Silhouette(platform::Color color) const;

private:
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

}  // namespace pawpath::assetgen
