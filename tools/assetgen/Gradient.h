// Colour ramps for the art: stops along [0, 1], read at any point between.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/math/Color.h"

namespace pawpath::assetgen {

using platform::Color;

// Turns a position into a colour by blending between the two stops that surround it, and offers
// the same straight-line blend, an alpha swap and shading to callers that hold plain colours.
// Positions outside the stops take the nearer end's colour, and a ramp without stops reads as
// clear. Nothing sorts the stops, so they must be given in ascending order.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::initializer_list<std::pair<float, Color>> stops) : stops(stops) {}
    Color At(float t) const {
        if (stops.empty()) return Color::Clear();
        if (t <= stops.front().first) return stops.front().second;
        for (std::size_t i = 1; i < stops.size(); ++i) {
            if (t <= stops[i].first) {
                const auto& [t0, c0] = stops[i - 1];
                const auto& [t1, c1] = stops[i];
                const float k = (t1 > t0) ? (t - t0) / (t1 - t0) : 1.0f;
                return Mix(c0, c1, k);
            }
        }
        return stops.back().second;
    }

    // `k` is not clamped: 0 gives `a`, 1 gives `b`, and values beyond them extrapolate.
    static Color Mix(Color a, Color b, float k) {
        return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
    }
    static Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
    // Lighter towards white or darker towards black by `k` in [-1, 1].
    static Color Shade(Color c, float k) {
        return k >= 0.0f ? Mix(c, {1.0f, 1.0f, 1.0f, c.a}, k) : Mix(c, {0.0f, 0.0f, 0.0f, c.a}, -k);
    }

private:
    std::vector<std::pair<float, Color>> stops;
};

}  // namespace pawpath::assetgen
