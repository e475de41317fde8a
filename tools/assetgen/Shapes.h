// Signed distances to the shapes the art is built from, in pixels: negative
// inside, positive outside. Coverage, outlines, glows and soft shadows all
// come from the one distance, which is what keeps every edge anti-aliased.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/math/Vector2.h"

namespace pawpath::assetgen {

using platform::Vector2;

class Shapes {
public:
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Length(Vector2 v) { return std::sqrt(Dot(v, v)); }
    static Vector2 Rotate(Vector2 v, float degrees) {
        const float r = degrees * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(r), s = std::sin(r);
        return {v.x * c - v.y * s, v.x * s + v.y * c};
    }

    static float Circle(Vector2 p, Vector2 centre, float radius) { return Length(p - centre) - radius; }

    static float Ellipse(Vector2 p, Vector2 centre, Vector2 radii, float degrees = 0.0f) {
        // Not exact, but exact enough near the edge where coverage is decided.
        const Vector2 q = Rotate(p - centre, -degrees);
        const float k0 = Length({q.x / radii.x, q.y / radii.y});
        const float k1 = Length({q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
        if (k1 <= 1e-6f) return -std::min(radii.x, radii.y);
        return k0 * (k0 - 1.0f) / k1;
    }

    static float RoundedBox(Vector2 p, Vector2 centre, Vector2 halfSize, float radius) {
        const Vector2 q{std::abs(p.x - centre.x) - halfSize.x + radius, std::abs(p.y - centre.y) - halfSize.y + radius};
        const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    }

    // A box given by its corners, the usual way art is laid out.
    static float RoundedRect(Vector2 p, float x0, float y0, float x1, float y1, float radius) {
        return RoundedBox(p, {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}, {(x1 - x0) * 0.5f, (y1 - y0) * 0.5f}, radius);
    }

    // Distance to the segment a-b; subtract a half width for a stroke with round caps.
    static float Segment(Vector2 p, Vector2 a, Vector2 b) {
        const Vector2 pa = p - a, ba = b - a;
        const float h = std::clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-9f), 0.0f, 1.0f);
        return Length(pa - ba * h);
    }

    // Exact distance to a closed polygon (any winding, may be concave).
    static float Polygon(Vector2 p, const std::vector<Vector2>& v) {
        float d = Dot(p - v[0], p - v[0]);
        float s = 1.0f;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            const Vector2 e = v[j] - v[i];
            const Vector2 w = p - v[i];
            const Vector2 b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
            d = std::min(d, Dot(b, b));
            const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    }

    static std::vector<Vector2> StarPoints(Vector2 centre, float outer, float inner, int points, float degrees = -90.0f) {
        std::vector<Vector2> v;
        for (int i = 0; i < points * 2; ++i) {
            const float r = (i % 2 == 0) ? outer : inner;
            const float a = (degrees + 180.0f * i / points) * std::numbers::pi_v<float> / 180.0f;
            v.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
        }
        return v;
    }

    // A ring of the given radius and half thickness, kept only where the
    // angle (degrees, 0 = +x, growing clockwise on screen) lies in [from, to].
    static float Arc(Vector2 p, Vector2 centre, float radius, float halfWidth, float from, float to) {
        const Vector2 q = p - centre;
        float angle = std::atan2(q.y, q.x) * 180.0f / std::numbers::pi_v<float>;
        const float mid = (from + to) * 0.5f;
        float rel = angle - mid;
        while (rel > 180.0f) rel -= 360.0f;
        while (rel < -180.0f) rel += 360.0f;
        const float half = (to - from) * 0.5f;
        if (std::abs(rel) <= half) return std::abs(Length(q) - radius) - halfWidth;
        // Past the ends: distance to the nearer end cap (round caps).
        auto end = [&](float deg) {
            const float r = deg * std::numbers::pi_v<float> / 180.0f;
            return Vector2{centre.x + radius * std::cos(r), centre.y + radius * std::sin(r)};
        };
        return std::min(Length(p - end(from)), Length(p - end(to))) - halfWidth;
    }

    static float Union(float a, float b) { return std::min(a, b); }
    static float Subtract(float a, float b) { return std::max(a, -b); }
    // A union that melts the two shapes into each other over `k` pixels.
    static float SmoothUnion(float a, float b, float k) {
        const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
        return b + (a - b) * h - k * h * (1.0f - h);
    }
};

}  // namespace pawpath::assetgen
