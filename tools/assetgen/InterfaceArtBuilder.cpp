/*
 * Draws the interface sprites as layers of filled distance fields and packs them into a sprite
 * sheet. Write walks the UI catalogue, hands each name to Draw, checks the size of the picture
 * that comes back and adds it with its borders and anchor points; Draw maps the name to one of the
 * drawing methods. The button methods and the ribbon's band share DrawCandy. Shapes are mostly
 * given in design pixels and passed through Scaled, while points and distances inside the painting
 * callbacks are in sheet pixels, which is why those divide by or multiply with `s`.
 */
#include "InterfaceArtBuilder.h"

#include <cmath>
#include <stdexcept>

#include "CardLayout.h"
#include "IconShapes.h"
#include "Painter.h"
#include "scene/assets/UiCatalogue.h"

namespace pawpath::assetgen {

namespace {

// Rises from 0 at `e0` to 1 at `e1` with a level start and end. The edges must differ, since their
// difference is the divisor.
float SmoothStep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Shapes are laid out in design pixels (scale 1); this turns such a shape
// into one measured in the sheet's own pixels.
template <class Shape>
auto Scaled(float s, Shape shape) {
    // The point is divided by `s` to reach design space and the distance multiplied by it on the
    // way back, so that the result can be compared with widths in sheet pixels: at scale 2, a
    // point 5 design pixels away reports 10. `shape` is copied into the result.
    return [=](Vector2 p) { return shape(p / s) * s; };
}

// Marker glow room around a card, the same on every side so that a marker
// drawn centred on a tile sits centred on its card.
constexpr int kMarkerMargin = 7;

}  // namespace

// A candy button seen slightly from above: a darker lip below a glossy top.
// Shared by the wide, round and level buttons, which differ only in outline.
// A pressed button has sunk `sink` pixels onto its lip and casts less shadow.
template <class Shape>
static void DrawCandy(FloatImage& image, float s, Shape rest, float lip, Color base, float top0, float top1,
                      float sink = 0.0f, float gloss = 0.45f) {
    Painter painter(image);
    const Area all = painter.Whole();
    // Sampling at `p` minus an offset moves the shape down by that offset.
    auto top = [=](Vector2 p) { return rest(p - Vector2{0.0f, sink}); };
    // The face sinks and the visible lip shrinks by the same amount, so the foot of the button
    // stays put. On the wide button the face ends at 69; a sink of 2 would move that to 71 and
    // leave a lip of 4, with the foot at 75 either way. `sink` must not exceed `lip`, or the
    // second copy of the outline in `body` would rise above the face.
    const float lipLeft = lip - sink;
    auto face = Scaled(s, top);
    auto body = Scaled(s, [=](Vector2 p) { return std::min(top(p), top(p - Vector2{0.0f, lipLeft})); });
    auto shadowShape = Scaled(s, [=](Vector2 p) { return top(p - Vector2{0.0f, lipLeft + 1.5f}) + 0.5f; });
    painter.Shadow(all, shadowShape, Color{0.04f, 0.12f, 0.22f, 0.45f}, (2.0f - 0.08f * sink) * s);

    const Color dark = Gradient::Shade(base, -0.38f);
    // The whole body is laid down dark and the face painted over it, so only the lip below the
    // face remains dark.
    painter.Fill(all, body, [&](Vector2, float) { return dark; });
    painter.Stroke(all, body, 0.5f * s, Gradient::WithAlpha(Gradient::Shade(base, -0.6f), 0.7f));

    const Color light = Gradient::Shade(base, 0.32f);
    const Color rim = Gradient::Shade(base, -0.12f);
    const float f0 = top0 + sink, f1 = top1 + sink;
    painter.Fill(all, face, [&](Vector2 p, float d) {
        const float t = std::clamp((p.y / s - f0) / (f1 - f0), 0.0f, 1.0f);
        Color c = Gradient::Mix(light, base, t);
        // `d` is negative inside, so this darkens the last 2.5 design pixels before the edge,
        // reaching 60 percent rim colour at the edge itself.
        c = Gradient::Mix(c, rim, 0.6f * SmoothStep(-2.5f * s, 0.0f, d));
        return c;
    });
    // Gloss: a soft white band across the upper half, fading downwards.
    const float mid = f0 + (f1 - f0) * 0.48f;
    // max intersects two regions: the face drawn in by 2.5 design pixels, and everything above
    // `mid`. On an unpressed wide button `mid` is 5 + 64 x 0.48 = 35.72.
    painter.Fill(all, [&](Vector2 p) { return std::max(face(p) + 2.5f * s, p.y - mid * s); }, [&](Vector2 p, float) {
        const float t = std::clamp((p.y / s - f0) / (mid - f0), 0.0f, 1.0f);
        // Fades to nothing at its lower edge, so the band has no visible line.
        return Color{1.0f, 1.0f, 1.0f, gloss * (1.0f - t) * (1.0f - t)};
    });
}

// Anything but the two suffixes, the empty string included, is Normal. Disabled is never returned
// here; Draw passes it itself.
InterfaceArtBuilder::Look InterfaceArtBuilder::LookOf(const std::string& suffix) {
    if (suffix == "_hover") return Look::Hover;
    if (suffix == "_pressed") return Look::Pressed;
    return Look::Normal;
}

// Disabled is settled before the colour name is looked up, which lets Draw pass an empty name with
// it.
Color InterfaceArtBuilder::ButtonColour(const std::string& colour, Look look) const {
    // One grey for every button that cannot be pressed: its colour would
    // still promise an action.
    if (look == Look::Disabled) return palette["button_disabled"];
    const Color base = palette[colour];
    // Hover lifts the colour towards white; a pressed face is a touch deeper,
    // as if out of the light.
    if (look == Look::Hover) return Gradient::Shade(base, 0.16f);
    if (look == Look::Pressed) return Gradient::Shade(base, -0.08f);
    return base;
}

FloatImage InterfaceArtBuilder::WideButton(Color base, Look look) const {
    const float s = static_cast<float>(scale);
    FloatImage image(220 * scale, 84 * scale);
    // The radius of 32 is half the face's height of 64, which makes the ends full half circles.
    // The 5 and 69 handed to DrawCandy repeat this outline's top and bottom and must change with
    // it, as the shading runs between them.
    auto top = [](Vector2 p) { return Shapes::RoundedRect(p, 6.0f, 5.0f, 214.0f, 69.0f, 32.0f); };
    const float sink = look == Look::Pressed ? UiCatalogue::kPressDepth : 0.0f;
    DrawCandy(image, s, top, 6.0f, base, 5.0f, 69.0f, sink, look == Look::Disabled ? 0.2f : 0.45f);
    return image;
}

FloatImage InterfaceArtBuilder::RoundButton(Color base, Look look) const {
    const float s = static_cast<float>(scale);
    FloatImage image(88 * scale, 92 * scale);
    // The circle spans 40 - 36 = 4 to 40 + 36 = 76, the two heights given to DrawCandy below.
    auto top = [](Vector2 p) { return Shapes::Circle(p, {44.0f, 40.0f}, 36.0f); };
    const float sink = look == Look::Pressed ? UiCatalogue::kPressDepth : 0.0f;
    DrawCandy(image, s, top, 5.5f, base, 4.0f, 76.0f, sink, look == Look::Disabled ? 0.2f : 0.45f);
    return image;
}

FloatImage InterfaceArtBuilder::LevelButton(Color base, Look look, bool locked) const {
    const float s = static_cast<float>(scale);
    FloatImage image(88 * scale, 94 * scale);
    auto top = [](Vector2 p) { return Shapes::RoundedRect(p, 6.0f, 5.0f, 82.0f, 79.0f, 18.0f); };
    const float sink = look == Look::Pressed ? UiCatalogue::kPressDepth : 0.0f;
    DrawCandy(image, s, top, 6.0f, base, 5.0f, 79.0f, sink, locked ? 0.25f : 0.45f);
    if (locked) {
        // The number stays on the face, dimmed; the lock sits on a small disc
        // in the lower right corner where it does not cover the digits.
        Painter painter(image);
        const Area all = painter.Whole();
        const Vector2 at{72.0f, 70.0f};
        auto disc = Scaled(s, [=](Vector2 p) { return Shapes::Circle(p, at, 12.5f); });
        painter.Shadow(all, [&](Vector2 p) { return disc(p - Vector2{0.0f, 1.5f * s}); }, palette["icon_shadow"], 1.2f * s);
        painter.Fill(all, disc, palette["lock_disc"]);
        painter.Stroke(all, disc, 0.9f * s, Gradient::WithAlpha(palette["locked_glyph"], 0.9f));
        constexpr float k = 20.0f / IconShapes::kSize;
        // Puts the lock's design point (28, 30) on the disc's centre: 30 rather than the grid's
        // middle, as the lock fills the grid from about 12 to 48. With `k` at 20/56 the corner
        // comes to about (62, 59.3).
        const Vector2 corner{at.x - 28.0f * k, at.y - 30.0f * k};
        // Two scalings are nested: `k` fits the 56-unit icon into 20 design pixels and Scaled
        // takes those to the sheet. Each multiplies the distance back, so it ends up in sheet
        // pixels.
        auto lock = Scaled(s, [=](Vector2 p) { return IconShapes::Distance("lock", (p - corner) / k) * k; });
        painter.Fill(all, lock, palette["locked_glyph"]);
    }
    return image;
}

FloatImage InterfaceArtBuilder::Badge() const {
    // A red pill for the hint count: round for one digit, stretched sideways
    // for two.
    const float s = static_cast<float>(scale);
    FloatImage image(48 * scale, 44 * scale);
    Painter painter(image);
    const Area all = painter.Whole();
    // 38 wide and 36 high with a radius of 18, so it is a circle but for 2 pixels of straight
    // edge.
    auto pill = Scaled(s, [](Vector2 p) { return Shapes::RoundedRect(p, 5.0f, 3.0f, 43.0f, 39.0f, 18.0f); });
    painter.Shadow(all, [&](Vector2 p) { return pill(p - Vector2{0.0f, 2.0f * s}); }, palette["icon_shadow"], 1.5f * s);
    painter.Fill(all, pill, Color::White());
    // Adding to a distance draws the outline in, here by 2.6 design pixels, which leaves that much
    // of the white pill as a rim.
    auto inner = [&](Vector2 p) { return pill(p) + 2.6f * s; };
    const Color c = palette["badge"];
    painter.Fill(all, inner, [&](Vector2 p, float) {
        // Mix does not clamp; the inner pill runs from about 5.6 to 36.4, so the factor stays
        // between 0 and 1.
        return Gradient::Mix(Gradient::Shade(c, 0.25f), Gradient::Shade(c, -0.15f), (p.y / s - 5.0f) / 32.0f);
    });
    painter.Fill(all, Scaled(s, [](Vector2 p) { return Shapes::RoundedRect(p, 13.0f, 8.0f, 35.0f, 15.0f, 3.5f); }),
                 Color{1.0f, 1.0f, 1.0f, 0.3f});
    return image;
}

FloatImage InterfaceArtBuilder::FocusRing(bool round) const {
    // A bright ring with a soft glow, its inner edge `kFocusInset` in from the
    // sprite's edge so that it sits just outside the piece it is drawn around.
    const float s = static_cast<float>(scale);
    const int size = round ? 108 : 104;
    FloatImage image(size * scale, size * scale);
    Painter painter(image);
    const Area all = painter.Whole();
    const float in = UiCatalogue::kFocusInset;
    const float half = size * 0.5f;
    // This is the ring's centre line, 2.5 pixels outside the inset. `band` below reaches 2.5 to
    // either side of it, so the inner edge falls on the inset itself and the outer edge 5 pixels
    // further out. The two 2.5s must change together.
    auto outline = Scaled(s, [=](Vector2 p) {
        if (round) return Shapes::Circle(p, {half, half}, half - in + 2.5f);
        return Shapes::RoundedRect(p, in - 2.5f, in - 2.5f, size - in + 2.5f, size - in + 2.5f, 26.0f);
    });
    auto band = [&](Vector2 p) { return std::abs(outline(p)) - 2.5f * s; };
    const Color c = palette["focus"];
    painter.Glow(all, band, Gradient::WithAlpha(c, 0.8f), 6.0f * s);
    painter.Fill(all, band, c);
    painter.Stroke(all, band, 0.4f * s, Gradient::WithAlpha(Gradient::Shade(c, -0.5f), 0.6f));
    return image;
}

FloatImage InterfaceArtBuilder::Panel() const {
    // Drawn at 240 x 240 with 64-pixel corners: stretch the middle to any size.
    const float s = static_cast<float>(scale);
    FloatImage image(240 * scale, 240 * scale);
    Painter painter(image);
    const Area all = painter.Whole();
    // The inner shape leaves a rim of 12 pixels at the top and sides and 14 at the bottom.
    auto outer = Scaled(s, [](Vector2 p) { return Shapes::RoundedRect(p, 10.0f, 8.0f, 230.0f, 226.0f, 34.0f); });
    auto inner = Scaled(s, [](Vector2 p) { return Shapes::RoundedRect(p, 22.0f, 20.0f, 218.0f, 212.0f, 24.0f); });
    painter.Shadow(all, Scaled(s, [](Vector2 p) { return Shapes::RoundedRect(p, 12.0f, 14.0f, 228.0f, 232.0f, 34.0f); }),
                   palette["panel_shadow"], 4.0f * s);
    const Gradient rim{{0.0f, palette["panel_rim_top"]}, {1.0f, palette["panel_rim_bottom"]}};
    painter.Fill(all, outer, [&](Vector2 p, float d) {
        const float t = (p.y / s - 8.0f) / 218.0f;
        const Color c = rim.At(t);
        // A lit edge along the top, fading out towards the bottom.
        return Gradient::Mix(c, Gradient::Shade(c, 0.4f), SmoothStep(-3.0f * s, -0.8f * s, d) * (1.0f - t));
    });
    painter.Stroke(all, outer, 0.6f * s, palette["panel_outline"]);
    const Gradient body{{0.0f, palette["panel_body_top"]}, {1.0f, palette["panel_body_bottom"]}};
    painter.Fill(all, inner, [&](Vector2 p, float) { return body.At((p.y / s - 20.0f) / 192.0f); });
    // The body sits a little below the rim: a soft inner shadow along its top.
    painter.Fill(all, inner, [&](Vector2 p, float d) {
        const float fromTop = p.y / s - 20.0f;
        // Two shadows add up: 0.22 at the top, gone 7 pixels down, and 0.12 around the whole edge,
        // gone 3 pixels in. Together they reach 0.34 at the very top.
        const float k = (1.0f - SmoothStep(0.0f, 7.0f, fromTop)) * 0.22f + 0.12f * SmoothStep(-3.0f * s, 0.0f, d);
        return Color{0.45f, 0.25f, 0.05f, k};
    });
    return image;
}

FloatImage InterfaceArtBuilder::PanelInset() const {
    // A well pressed into a panel's body, for a message or the level table.
    const float s = static_cast<float>(scale);
    FloatImage image(120 * scale, 120 * scale);
    Painter painter(image);
    const Area all = painter.Whole();
    auto well = Scaled(s, [](Vector2 p) { return Shapes::RoundedRect(p, 4.0f, 4.0f, 116.0f, 116.0f, 22.0f); });
    const Color top = palette["panel_inset_top"], bottom = palette["panel_inset_bottom"];
    painter.Fill(all, well, [&](Vector2 p, float) { return Gradient::Mix(top, bottom, (p.y / s - 4.0f) / 112.0f); });
    painter.Fill(all, well, [&](Vector2 p, float d) {
        // Shaded under its upper rim, lit along its lower one.
        const float fromTop = p.y / s - 4.0f;
        const float k = (1.0f - SmoothStep(0.0f, 9.0f, fromTop)) * 0.25f + 0.14f * SmoothStep(-3.0f * s, 0.0f, d);
        return Color{0.42f, 0.24f, 0.06f, k};
    });
    // Drawn 0.8 pixels outside the well and all the way round it, so the light line falls just
    // beyond the shading.
    painter.Stroke(all, [&](Vector2 p) { return well(p) - 0.8f * s; }, 0.7f * s, Color{1.0f, 1.0f, 1.0f, 0.55f});
    return image;
}

FloatImage InterfaceArtBuilder::Ribbon(const std::string& colour) const {
    // A banner with a folded tail at each end; the tails lie in the left and
    // right borders, so the band stretches under any title.
    const float s = static_cast<float>(scale);
    FloatImage image(340 * scale, 84 * scale);
    Painter painter(image);
    const Area all = painter.Whole();
    const Color base = palette[colour];
    const Color tailColour = Gradient::Shade(base, -0.3f);
    for (const bool left : {true, false}) {
        // Mirrors the sample point, not the corners, so both ends share one list of coordinates: x
        // 334 on the right reads as 6 on the left.
        auto mirror = [=](Vector2 p) { return left ? p : Vector2{340.0f - p.x, p.y}; };
        auto tail = Scaled(s, [=](Vector2 p) {
            // The fifth corner at (20, 46) pulls the outer edge inwards and makes the swallow-tail
            // notch.
            return Shapes::Polygon(mirror(p), {{6.0f, 22.0f}, {58.0f, 22.0f}, {58.0f, 70.0f}, {6.0f, 70.0f}, {20.0f, 46.0f}}) - 1.5f;
        });
        // The fold where the tail turns under the band: a small dark triangle.
        auto fold = Scaled(s, [=](Vector2 p) { return Shapes::Polygon(mirror(p), {{40.0f, 62.0f}, {58.0f, 62.0f}, {58.0f, 72.0f}}); });
        painter.Shadow(all, [&](Vector2 p) { return tail(p - Vector2{0.0f, 2.0f * s}); }, palette["panel_shadow"], 2.0f * s);
        painter.Fill(all, tail, [&](Vector2 p, float) {
            return Gradient::Mix(tailColour, Gradient::Shade(tailColour, -0.15f), (p.y / s - 22.0f) / 48.0f);
        });
        painter.Fill(all, fold, Gradient::Shade(base, -0.6f));
    }
    auto band = [](Vector2 p) { return Shapes::RoundedRect(p, 36.0f, 6.0f, 304.0f, 62.0f, 12.0f); };
    // The band goes on last: it starts at x 36 while the tails reach in to 58, so it covers their
    // inner ends. Its lip ends at 67, over the upper part of the folds that reach down to 72.
    DrawCandy(image, s, band, 5.0f, base, 6.0f, 62.0f);
    return image;
}

FloatImage InterfaceArtBuilder::Icon(const std::string& name) const {
    const float s = static_cast<float>(scale);
    const int size = static_cast<int>(IconShapes::kSize) * scale;
    FloatImage image(size, size);
    Painter painter(image);
    auto glyph = Scaled(s, [&](Vector2 p) { return IconShapes::Distance(name, p); });
    painter.Shadow(painter.Whole(), [&](Vector2 p) { return glyph(p - Vector2{0.0f, 2.0f * s}); }, palette["icon_shadow"], 1.3f * s);
    const Color top = palette["icon_top"], bottom = palette["icon_bottom"];
    painter.Fill(painter.Whole(), glyph, [&](Vector2 p, float) { return Gradient::Mix(top, bottom, p.y / image.Height()); });
    return image;
}

FloatImage InterfaceArtBuilder::Star(bool earned) const {
    const float s = static_cast<float>(scale);
    const int size = 64 * scale;
    FloatImage image(size, size);
    Painter painter(image);
    const Area all = painter.Whole();
    // The star's centre on the icon grid, (28, 29.5), lands at (32, 31.5), halfway across the
    // 64-pixel sprite.
    auto star = Scaled(s, [](Vector2 p) { return IconShapes::Distance("star", p - Vector2{4.0f, 2.0f}); });
    painter.Shadow(all, [&](Vector2 p) { return star(p - Vector2{0.0f, 2.5f * s}); }, palette["icon_shadow"], 1.6f * s);
    const Color base = earned ? palette["star"] : palette["star_empty"];
    painter.Fill(all, star, Gradient::Shade(base, -0.35f));
    auto inner = [&](Vector2 p) { return star(p) + 2.6f * s; };
    painter.Fill(all, inner, [&](Vector2 p, float) { return Gradient::Mix(Gradient::Shade(base, 0.45f), base, p.y / size); });
    if (earned) {
        // A glint on the upper left arm.
        painter.Fill(all, Scaled(s, [](Vector2 p) { return Shapes::Ellipse(p, {24.0f, 22.0f}, {6.0f, 3.0f}, -35.0f); }),
                     Color{1.0f, 1.0f, 1.0f, 0.65f});
    }
    return image;
}

FloatImage InterfaceArtBuilder::Marker(const std::string& colour, bool sparkles) const {
    const float s = static_cast<float>(scale);
    const CardLayout card(scale);
    const int margin = kMarkerMargin * scale;
    FloatImage image(card.Width() + 2 * margin, card.Height() + 2 * margin);
    Painter painter(image);
    const Area all = painter.Whole();
    const Rect f = card.Face();
    // CardLayout was given the scale, so its measures are already in sheet pixels and the outline
    // needs no Scaled. `y1` includes the thickness, so the marker goes round the card's side as
    // well as its face.
    const float x0 = margin + f.x, y0 = margin + f.y, x1 = x0 + f.w, y1 = y0 + f.h + card.Thickness();
    const float r = card.Radius();
    auto outline = [=](Vector2 p) { return Shapes::RoundedRect(p, x0, y0, x1, y1, r); };
    const Color c = palette[colour];
    // Only a breath of tint on the face: the animal under it must stay clear.
    painter.Fill(all, [&](Vector2 p) { return outline(p) + 1.0f * s; }, Gradient::WithAlpha(c, 0.07f));
    painter.Glow(all, [&](Vector2 p) { return outline(p) - 2.0f * s; }, Gradient::WithAlpha(c, 0.95f), 6.0f * s);
    const Color light = Gradient::Shade(c, 0.55f);
    // The band is centred 0.6 design pixels outside the outline and reaches 2.6 to each side, so
    // it runs from 2 pixels inside to 3.2 outside, within the margin of 7.
    painter.Fill(all, [&](Vector2 p) { return std::abs(outline(p) - 0.6f * s) - 2.6f * s; },
                 [&](Vector2 p, float) { return Gradient::Mix(light, c, (p.y - y0) / (y1 - y0)); });
    painter.Stroke(all, [&](Vector2 p) { return outline(p) - 0.4f * s; }, 0.6f * s, Gradient::WithAlpha(Color::White(), 0.8f));
    if (sparkles) {
        // The sparks sit at opposite corners, a larger one at the upper right and a smaller one at
        // the lower left.
        for (const auto& [at, size] : {std::pair{Vector2{x1 - 3 * s, y0 + 3 * s}, 8.0f * s}, std::pair{Vector2{x0 + 4 * s, y1 - 4 * s}, 6.0f * s}}) {
            // Four points with an inner radius of 0.22 of the outer one give a thin, cross-shaped
            // twinkle.
            auto spark = [&](Vector2 p) { return Shapes::Polygon(p, Shapes::StarPoints(at, size, size * 0.22f, 4, -90.0f)); };
            painter.Glow(all, spark, Gradient::WithAlpha(Color::White(), 0.6f), 3.0f * s);
            painter.Fill(all, spark, Color::White());
        }
    }
    return image;
}

FloatImage InterfaceArtBuilder::TimerFrame() const {
    const float s = static_cast<float>(scale);
    FloatImage image(480 * scale, 44 * scale);
    Painter painter(image);
    const Area all = painter.Whole();
    auto outer = Scaled(s, [](Vector2 p) { return Shapes::RoundedRect(p, 4.0f, 4.0f, 476.0f, 38.0f, 17.0f); });
    // This trough, 462 by 24 at (9, 9), sets both TimerFill's image size and the `fillInset` in
    // Write; the three must change together.
    auto trough = Scaled(s, [](Vector2 p) { return Shapes::RoundedRect(p, 9.0f, 9.0f, 471.0f, 33.0f, 12.0f); });
    painter.Shadow(all, Scaled(s, [](Vector2 p) { return Shapes::RoundedRect(p, 4.0f, 6.0f, 476.0f, 40.0f, 17.0f); }),
                   palette["panel_shadow"], 1.8f * s);
    const Gradient rim{{0.0f, palette["timer_rim_top"]}, {1.0f, palette["timer_rim_bottom"]}};
    painter.Fill(all, outer, [&](Vector2 p, float) { return rim.At((p.y / s - 4.0f) / 34.0f); });
    painter.Stroke(all, outer, 0.5f * s, palette["panel_outline"]);
    painter.Fill(all, trough, [&](Vector2 p, float) {
        // Deeper at the top, where the rim would shade it.
        const float t = std::clamp((p.y / s - 9.0f) / 24.0f, 0.0f, 1.0f);
        // The full trough colour is reached at t = 0.6, that is 14.4 pixels below the trough's
        // top.
        return Gradient::Mix(Gradient::Shade(palette["timer_trough"], -0.35f), palette["timer_trough"], SmoothStep(0.0f, 0.6f, t));
    });
    return image;
}

FloatImage InterfaceArtBuilder::TimerFill(const std::string& colour) const {
    // Exactly the trough's size: placed at the frame's "fillInset" it fills it.
    const float s = static_cast<float>(scale);
    FloatImage image(462 * scale, 24 * scale);
    Painter painter(image);
    const Area all = painter.Whole();
    auto bar = Scaled(s, [](Vector2 p) { return Shapes::RoundedRect(p, 1.0f, 1.0f, 461.0f, 23.0f, 11.0f); });
    const Color base = palette[colour];
    const Color light = Gradient::Shade(base, 0.35f), dark = Gradient::Shade(base, -0.25f);
    painter.Fill(all, bar, [&](Vector2 p, float) {
        const float t = (p.y / s - 1.0f) / 22.0f;
        // Both halves give `base` at t = 0.5, so there is no step in the middle.
        return t < 0.5f ? Gradient::Mix(light, base, t * 2.0f) : Gradient::Mix(base, dark, (t - 0.5f) * 2.0f);
    });
    painter.Fill(all, Scaled(s, [](Vector2 p) { return Shapes::RoundedRect(p, 7.0f, 3.5f, 455.0f, 9.5f, 3.0f); }),
                 Color{1.0f, 1.0f, 1.0f, 0.45f});
    return image;
}

FloatImage InterfaceArtBuilder::Plate() const {
    const float s = static_cast<float>(scale);
    FloatImage image(160 * scale, 64 * scale);
    Painter painter(image);
    const Area all = painter.Whole();
    auto plate = Scaled(s, [](Vector2 p) { return Shapes::RoundedRect(p, 4.0f, 4.0f, 156.0f, 58.0f, 24.0f); });
    painter.Shadow(all, Scaled(s, [](Vector2 p) { return Shapes::RoundedRect(p, 4.0f, 6.0f, 156.0f, 60.0f, 24.0f); }),
                   Gradient::WithAlpha(palette["panel_shadow"], 0.35f), 1.5f * s);
    const Color c = palette["plate"];
    painter.Fill(all, plate, [&](Vector2 p, float) { return Gradient::Mix(Gradient::Shade(c, 0.12f), c, p.y / image.Height()); });
    painter.Stroke(all, [&](Vector2 p) { return plate(p) + 0.8f * s; }, 0.6f * s, Color{1.0f, 1.0f, 1.0f, 0.22f});
    return image;
}

FloatImage InterfaceArtBuilder::Draw(const std::string& name) const {
    const auto after = [&](const std::string& prefix) { return name.substr(prefix.size()); };
    if (name == "panel") return Panel();
    if (name == "panel_inset") return PanelInset();
    if (name == "plate") return Plate();
    if (name == "ribbon") return Ribbon("ribbon");
    if (name == "ribbon_blue") return Ribbon("ribbon_blue");
    if (name == "badge") return Badge();
    if (name == "focus_ring") return FocusRing(false);
    if (name == "focus_ring_round") return FocusRing(true);
    if (name == "star") return Star(true);
    if (name == "star_empty") return Star(false);
    if (name == "select_marker") return Marker("select_marker", false);
    if (name == "hint_marker") return Marker("hint_marker", true);
    if (name == "cursor_marker") return Marker("cursor_marker", false);
    if (name == "timer_frame") return TimerFrame();
    if (name == "timer_fill" || name == "timer_fill_warn") return TimerFill(name);
    // These exact names must be tested before the families below: `button_disabled` would
    // otherwise be read as the colour `disabled` in the Normal look and get the stronger gloss,
    // and `level_locked` would lose its lock.
    if (name == "button_disabled") return WideButton(ButtonColour("", Look::Disabled), Look::Disabled);
    if (name == "round_disabled") return RoundButton(ButtonColour("", Look::Disabled), Look::Disabled);
    if (name == "level_locked") return LevelButton(palette["level_locked"], Look::Normal, true);
    if (name.starts_with("icon_")) return Icon(after("icon_"));
    // A name is a family, a colour and an optional look: `round_blue_pressed` would split into
    // `round_`, `blue` and `_pressed`, and take its colour from the palette entry `button_blue`,
    // since round and wide buttons share their colours.
    for (const char* family : {"button_", "round_", "level_"}) {
        if (!name.starts_with(family)) continue;
        std::string rest = after(family);
        std::string look;
        for (const char* suffix : {"_hover", "_pressed"}) {
            if (rest.ends_with(suffix)) {
                // `look` is set first because its length says how much to cut.
                look = suffix;
                rest.resize(rest.size() - look.size());
            }
        }
        const std::string f = family;
        if (f == "level_") return LevelButton(ButtonColour("level_" + rest, LookOf(look)), LookOf(look), false);
        const Color base = ButtonColour("button_" + rest, LookOf(look));
        return f == "button_" ? WideButton(base, LookOf(look)) : RoundButton(base, LookOf(look));
    }
    // A catalogue entry without a drawing ends here, which stops Write before it reaches the
    // sheet's own Write.
    throw std::runtime_error("the interface sheet has no drawing for " + name);
}

void InterfaceArtBuilder::Write(const std::string& folder, const std::string& base) const {
    const int s = scale;
    SpriteSheet sheet(scale);
    for (const UiPieceSpec& spec : UiCatalogue::All()) {
        FloatImage image = Draw(spec.name);
        // The game lays pieces out and makes its stand-ins from the catalogue;
        // a drawing of another size would misplace every label on it.
        if (image.Width() != spec.width * s || image.Height() != spec.height * s) {
            throw std::runtime_error(spec.name + " is drawn " + std::to_string(image.Width()) + "x" +
                                     std::to_string(image.Height()) + ", the catalogue says " +
                                     std::to_string(spec.width * s) + "x" + std::to_string(spec.height * s));
        }
        // Catalogue values are in design pixels; the measures stored with a sprite are multiplied
        // up to sheet pixels.
        nlohmann::json extra = {{"faceCentre", {{"x", spec.faceX * s}, {"y", spec.faceY * s}}}};
        if (spec.name.ends_with("_marker")) {
            // Where the card's top left corner lies within the marker: the same margin that Marker
            // added around it.
            extra["cardOffset"] = {{"x", kMarkerMargin * s}, {"y", kMarkerMargin * s}};
        }
        if (spec.name == "timer_frame") extra["fillInset"] = {{"x", 9 * s}, {"y", 9 * s}};
        if (spec.name.starts_with("focus_ring")) extra["inset"] = UiCatalogue::kFocusInset * s;
        const auto& b = spec.border;
        // The image is moved into the sheet, so the size check has to come before this. The last
        // argument is 0 for pieces the catalogue puts on the first screen and 1 for the rest.
        sheet.Add(spec.name, std::move(image), {b[0] * s, b[1] * s, b[2] * s, b[3] * s}, std::move(extra),
                  UiCatalogue::OnFirstScreen(spec.name) ? 0 : 1);
    }
    sheet.Write(folder, base);
}

}  // namespace pawpath::assetgen
