// Draws distance-field shapes onto a FloatImage: anti-aliased fills, strokes,
// soft shadows and glows. Positions are in pixels, (0, 0) the top-left corner
// of the image, pixel centres at half-integers.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "FloatImage.h"
#include "Gradient.h"
#include "Shapes.h"

namespace pawpath::assetgen {

struct Area {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
    Area Grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};

class Painter {
public:
    explicit Painter(FloatImage& target) : target(target) {}

    Area Whole() const { return {0.0f, 0.0f, static_cast<float>(target.Width()), static_cast<float>(target.Height())}; }

    // `paint(p, d)` gives the colour at point p, where d is the distance to
    // the shape's edge (negative inside), handy for rims and bevels.
    template <class Distance, class Paint>
    void Fill(Area area, Distance distance, Paint paint) {
        ForEach(area, [&](int x, int y, Vector2 p) {
            const float d = distance(p);
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage > 0.0f) target.Blend(x, y, Rgba::From(paint(p, d)), coverage);
        });
    }

    template <class Distance>
    void Fill(Area area, Distance distance, Color colour) {
        Fill(area, distance, [colour](Vector2, float) { return colour; });
    }

    template <class Distance>
    void Stroke(Area area, Distance distance, float halfWidth, Color colour) {
        Fill(area, [&](Vector2 p) { return std::abs(distance(p)) - halfWidth; }, colour);
    }

    // The shape blurred by a Gaussian of deviation `sigma`: for straight
    // edges the error function is exactly that, and rounded shapes stay close.
    template <class Distance>
    void Shadow(Area area, Distance distance, Color colour, float sigma) {
        ForEach(area.Grown(sigma * 3.0f), [&](int x, int y, Vector2 p) {
            const float k = 0.5f * std::erfc(distance(p) / (sigma * std::numbers::sqrt2_v<float>));
            if (k > 0.002f) target.Blend(x, y, Rgba::From(colour), k);
        });
    }

    // Light that falls off outside the shape only, for markers and highlights.
    template <class Distance>
    void Glow(Area area, Distance distance, Color colour, float reach) {
        ForEach(area.Grown(reach), [&](int x, int y, Vector2 p) {
            const float d = distance(p);
            if (d < 0.0f) return;
            const float t = 1.0f - std::clamp(d / reach, 0.0f, 1.0f);
            const float k = t * t;
            if (k > 0.0f) target.Blend(x, y, Rgba::From(colour), k);
        });
    }

private:
    template <class Visit>
    void ForEach(Area area, Visit visit) {
        const int x0 = std::max(0, static_cast<int>(std::floor(area.x0)) - 1);
        const int y0 = std::max(0, static_cast<int>(std::floor(area.y0)) - 1);
        const int x1 = std::min(target.Width(), static_cast<int>(std::ceil(area.x1)) + 1);
        const int y1 = std::min(target.Height(), static_cast<int>(std::ceil(area.y1)) + 1);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) visit(x, y, Vector2{x + 0.5f, y + 0.5f});
        }
    }

    FloatImage& target;
};

}  // namespace pawpath::assetgen
