/*
 * Paints the backdrop in layers from back to front: sky and glow, bubbles, paw trails, then the
 * vignette over them all. Lengths such as bubble radii and print sizes scale with the picture's
 * shorter side. The random values come from one `Dice` in the order of the calls, so adding,
 * removing or moving a draw changes everything drawn after it.
 */
#include "BackdropPainter.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

#include "Painter.h"

namespace pawpath::assetgen {

namespace {

// Fixed seed and our own mapping to [0, 1): the standard distributions may
// differ between library versions, and the picture must not.
class Dice {
public:
    // Keeps 24 bits, as many as a float holds exactly, so the largest result is 16777215 /
    // 16777216, still below 1. Converting all 32 bits could round up to 1.
    float Next() { return static_cast<float>(engine() >> 8) / static_cast<float>(1u << 24); }
    float Range(float a, float b) { return a + (b - a) * Next(); }

private:
    std::mt19937 engine{20240611u};
};

}  // namespace

float BackdropPainter::PawDistance(Vector2 p, Vector2 at, float size, float headingDegrees) {
    // Designed with the toes towards -y; turn the point into that frame.
    const Vector2 q = Shapes::Rotate(p - at, -(headingDegrees + 90.0f)) / size;
    // The two ellipses of the pad melt into one shape through the smooth union, while the toes
    // join by a plain minimum and stay separate.
    float d = Shapes::SmoothUnion(Shapes::Ellipse(q, {0.0f, 0.28f}, {0.40f, 0.31f}),
                                  Shapes::Ellipse(q, {0.0f, 0.12f}, {0.26f, 0.22f}), 0.08f);
    const struct { float x, y, tilt; } toes[] = {{-0.50f, -0.16f, -35.0f}, {-0.19f, -0.47f, -10.0f},
                                                  {0.19f, -0.47f, 10.0f}, {0.50f, -0.16f, 35.0f}};
    for (const auto& toe : toes) d = std::min(d, Shapes::Ellipse(q, {toe.x, toe.y}, {0.135f, 0.18f}, toe.tilt));
    // The point was divided by `size` above, so the distance is scaled back to pixels here.
    return d * size;
}

FloatImage BackdropPainter::Paint(int width, int height) const {
    FloatImage image(width, height);
    Painter painter(image);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // 1 for a shorter side of 720, 1.5 for 1080.
    const float unit = std::min(w, h) / 720.0f;
    const Gradient sky{{0.0f, palette["backdrop_top"]}, {0.55f, palette["backdrop_middle"]}, {1.0f, palette["backdrop_bottom"]}};
    const Color glow = palette["backdrop_glow"];
    const Vector2 light{w * 0.5f, h * 0.18f};
    const float lightReach = std::max(w, h) * 0.75f;
    painter.Fill(painter.Whole(), [](Vector2) { return -1.0f; }, [&](Vector2 p, float) {
        Color c = sky.At(p.y / h);
        // Falls from 1 at the light to 0 at `lightReach`. Squared below, it mixes in 35% glow at
        // the centre but under 9% halfway out.
        const float k = std::max(0.0f, 1.0f - Shapes::Length(p - light) / lightReach);
        return Gradient::Mix(c, glow, 0.35f * k * k);
    });

    Dice dice;
    // Bubbles of light, large and faint, as if out of focus behind the board.
    for (int i = 0; i < 26; ++i) {
        // Braces evaluate their values from left to right, so x is always drawn before y. Function
        // arguments have no such fixed order, and the picture could then differ between compilers.
        const Vector2 at{dice.Range(0.0f, w), dice.Range(0.0f, h)};
        const float r = dice.Range(18.0f, 70.0f) * unit;
        const float alpha = dice.Range(0.025f, 0.07f);
        const float edge = r * 0.25f;
        painter.Shadow({at.x - r, at.y - r, at.x + r, at.y + r}, [&](Vector2 p) { return Shapes::Circle(p, at, r); },
                       Color{1.0f, 1.0f, 1.0f, alpha}, edge);
    }

    // Paw trails: each walks a gentle wave across the picture, left and
    // right prints alternating either side of its line.
    const Color print = palette["backdrop_paw"];
    const bool wide = w >= h;
    for (int trail = 0; trail < 3; ++trail) {
        const float along = wide ? w : h;
        const float across = wide ? h : w;
        // The lines sit near 0.2, 0.52 and 0.84 of the shorter side, each shifted by up to 0.05 of
        // it.
        const float base = across * (0.2f + 0.32f * trail) + dice.Range(-0.05f, 0.05f) * across;
        const float amplitude = across * dice.Range(0.06f, 0.12f);
        const float waves = dice.Range(0.6f, 1.1f);
        const float phase = dice.Range(0.0f, 6.28f);
        const float direction = (trail % 2 == 0) ? 1.0f : -1.0f;
        const float step = 62.0f * unit;
        const float size = 20.0f * unit;
        auto pathAt = [&](float t) {
            // The middle trail walks the other way, so its prints point against those of its
            // neighbours.
            const float a = direction > 0 ? t : along - t;
            const float b = base + amplitude * std::sin(phase + waves * 2.0f * std::numbers::pi_v<float> * t / along);
            return wide ? Vector2{a, b} : Vector2{b, a};
        };
        int n = 0;
        // Starts one step before the edge and runs past the far one, so a trail enters and leaves
        // the picture instead of beginning inside it.
        for (float t = -step; t < along + step; t += step, ++n) {
            // A second point one unit further on gives the walking direction, from which the
            // sideways offset and the heading follow.
            const Vector2 here = pathAt(t), ahead = pathAt(t + 1.0f);
            const Vector2 dir = (ahead - here) / std::max(Shapes::Length(ahead - here), 1e-6f);
            const Vector2 side{-dir.y, dir.x};
            const Vector2 at = here + side * ((n % 2 == 0) ? 0.55f * size : -0.55f * size);
            const float heading = std::atan2(dir.y, dir.x) * 180.0f / std::numbers::pi_v<float> + dice.Range(-8.0f, 8.0f);
            // The outermost toe ends about 0.71 of `size` from the centre, so this box holds the
            // print at any heading.
            const float reach = size * 1.2f;
            painter.Fill({at.x - reach, at.y - reach, at.x + reach, at.y + reach},
                         [&](Vector2 p) { return PawDistance(p, at, size, heading); }, print);
        }
    }

    // A soft vignette pulls the eye to the board in the middle.
    const Vector2 centre{w * 0.5f, h * 0.5f};
    const float reach = Shapes::Length(centre);
    painter.Fill(painter.Whole(), [](Vector2) { return -1.0f; }, [&](Vector2 p, float) {
        // Stays 0 up to 45% of the way from centre to corner and reaches 1 in the corner, where
        // the dark tint has its full alpha of 0.38.
        const float k = std::clamp((Shapes::Length(p - centre) / reach - 0.45f) / 0.55f, 0.0f, 1.0f);
        return Color{0.02f, 0.08f, 0.16f, 0.38f * k * k};
    });
    return image;
}

}  // namespace pawpath::assetgen
