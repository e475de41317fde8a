#include "InterfaceArtBuilder.h"

#include <cmath>

#include "CardLayout.h"
#include "IconShapes.h"
#include "Painter.h"

namespace pawpath::assetgen {

namespace {

float SmoothStep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Shapes are laid out in design pixels (scale 1); this turns such a shape
// into one measured in the sheet's own pixels.
template <class Shape>
auto Scaled(float s, Shape shape) {
    return [=](Vector2 p) { return shape(p / s) * s; };
}

// Marker glow room around a card, the same on every side so that a marker
// drawn centred on a tile sits centred on its card.
constexpr int kMarkerMargin = 7;

}  // namespace

// A candy button seen slightly from above: a darker lip below a glossy top.
// Shared by the wide, round and level buttons, which differ only in outline.
template <class Shape>
static void DrawCandy(FloatImage& image, float s, Shape top, float lip, Color base, float top0, float top1) {
    Painter painter(image);
    const Area all = painter.Whole();
    auto face = Scaled(s, top);
    auto body = Scaled(s, [=](Vector2 p) { return std::min(top(p), top(p - Vector2{0.0f, lip})); });
    auto shadowShape = Scaled(s, [=](Vector2 p) { return top(p - Vector2{0.0f, lip + 1.5f}) + 0.5f; });
    painter.Shadow(all, shadowShape, Color{0.04f, 0.12f, 0.22f, 0.45f}, 2.0f * s);

    const Color dark = Gradient::Shade(base, -0.38f);
    painter.Fill(all, body, [&](Vector2, float) { return dark; });
    painter.Stroke(all, body, 0.5f * s, Gradient::WithAlpha(Gradient::Shade(base, -0.6f), 0.7f));

    const Color light = Gradient::Shade(base, 0.32f);
    const Color rim = Gradient::Shade(base, -0.12f);
    painter.Fill(all, face, [&](Vector2 p, float d) {
        const float t = std::clamp((p.y / s - top0) / (top1 - top0), 0.0f, 1.0f);
        Color c = Gradient::Mix(light, base, t);
        c = Gradient::Mix(c, rim, 0.6f * SmoothStep(-2.5f * s, 0.0f, d));
        return c;
    });
    // Gloss: a soft white band across the upper half, fading downwards.
    const float mid = top0 + (top1 - top0) * 0.48f;
    painter.Fill(all, [&](Vector2 p) { return std::max(face(p) + 2.5f * s, p.y - mid * s); }, [&](Vector2 p, float) {
        const float t = std::clamp((p.y / s - top0) / (mid - top0), 0.0f, 1.0f);
        // Fades to nothing at its lower edge, so the band has no visible line.
        return Color{1.0f, 1.0f, 1.0f, 0.45f * (1.0f - t) * (1.0f - t)};
    });
}

FloatImage InterfaceArtBuilder::WideButton(const std::string& colour) const {
    const float s = static_cast<float>(scale);
    FloatImage image(220 * scale, 84 * scale);
    auto top = [](Vector2 p) { return Shapes::RoundedRect(p, 6.0f, 5.0f, 214.0f, 69.0f, 32.0f); };
    DrawCandy(image, s, top, 6.0f, palette[colour], 5.0f, 69.0f);
    return image;
}

FloatImage InterfaceArtBuilder::RoundButton(const std::string& colour) const {
    const float s = static_cast<float>(scale);
    FloatImage image(88 * scale, 92 * scale);
    auto top = [](Vector2 p) { return Shapes::Circle(p, {44.0f, 40.0f}, 36.0f); };
    DrawCandy(image, s, top, 5.5f, palette[colour], 4.0f, 76.0f);
    return image;
}

FloatImage InterfaceArtBuilder::LevelButton(const std::string& colour, bool locked) const {
    const float s = static_cast<float>(scale);
    FloatImage image(88 * scale, 94 * scale);
    auto top = [](Vector2 p) { return Shapes::RoundedRect(p, 6.0f, 5.0f, 82.0f, 79.0f, 18.0f); };
    DrawCandy(image, s, top, 6.0f, palette[colour], 5.0f, 79.0f);
    if (locked) {
        Painter painter(image);
        // The lock icon at 46 design pixels, its body's middle on the face's centre.
        constexpr float k = 46.0f / IconShapes::kSize;
        const Vector2 corner{44.0f - 28.0f * k, 42.0f - 31.0f * k};
        auto lock = Scaled(s, [=](Vector2 p) { return IconShapes::Distance("lock", (p - corner) / k) * k; });
        painter.Fill(painter.Whole(), lock, Gradient::WithAlpha(palette["locked_glyph"], 0.9f));
    }
    return image;
}

FloatImage InterfaceArtBuilder::Panel() const {
    // Drawn at 240 x 240 with 64-pixel corners: stretch the middle to any size.
    const float s = static_cast<float>(scale);
    FloatImage image(240 * scale, 240 * scale);
    Painter painter(image);
    const Area all = painter.Whole();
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
        const float k = (1.0f - SmoothStep(0.0f, 7.0f, fromTop)) * 0.22f + 0.12f * SmoothStep(-3.0f * s, 0.0f, d);
        return Color{0.45f, 0.25f, 0.05f, k};
    });
    return image;
}

FloatImage InterfaceArtBuilder::Ribbon() const {
    const float s = static_cast<float>(scale);
    FloatImage image(300 * scale, 76 * scale);
    auto top = [](Vector2 p) { return Shapes::RoundedRect(p, 8.0f, 6.0f, 292.0f, 62.0f, 26.0f); };
    DrawCandy(image, s, top, 5.0f, palette["ribbon"], 6.0f, 62.0f);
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
    const float x0 = margin + f.x, y0 = margin + f.y, x1 = x0 + f.w, y1 = y0 + f.h + card.Thickness();
    const float r = card.Radius();
    auto outline = [=](Vector2 p) { return Shapes::RoundedRect(p, x0, y0, x1, y1, r); };
    const Color c = palette[colour];
    // Only a breath of tint on the face: the animal under it must stay clear.
    painter.Fill(all, [&](Vector2 p) { return outline(p) + 1.0f * s; }, Gradient::WithAlpha(c, 0.07f));
    painter.Glow(all, [&](Vector2 p) { return outline(p) - 2.0f * s; }, Gradient::WithAlpha(c, 0.95f), 6.0f * s);
    const Color light = Gradient::Shade(c, 0.55f);
    painter.Fill(all, [&](Vector2 p) { return std::abs(outline(p) - 0.6f * s) - 2.6f * s; },
                 [&](Vector2 p, float) { return Gradient::Mix(light, c, (p.y - y0) / (y1 - y0)); });
    painter.Stroke(all, [&](Vector2 p) { return outline(p) - 0.4f * s; }, 0.6f * s, Gradient::WithAlpha(Color::White(), 0.8f));
    if (sparkles) {
        for (const auto& [at, size] : {std::pair{Vector2{x1 - 3 * s, y0 + 3 * s}, 8.0f * s}, std::pair{Vector2{x0 + 4 * s, y1 - 4 * s}, 6.0f * s}}) {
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
    auto trough = Scaled(s, [](Vector2 p) { return Shapes::RoundedRect(p, 9.0f, 9.0f, 471.0f, 33.0f, 12.0f); });
    painter.Shadow(all, Scaled(s, [](Vector2 p) { return Shapes::RoundedRect(p, 4.0f, 6.0f, 476.0f, 40.0f, 17.0f); }),
                   palette["panel_shadow"], 1.8f * s);
    const Gradient rim{{0.0f, palette["timer_rim_top"]}, {1.0f, palette["timer_rim_bottom"]}};
    painter.Fill(all, outer, [&](Vector2 p, float) { return rim.At((p.y / s - 4.0f) / 34.0f); });
    painter.Stroke(all, outer, 0.5f * s, palette["panel_outline"]);
    painter.Fill(all, trough, [&](Vector2 p, float) {
        // Deeper at the top, where the rim would shade it.
        const float t = std::clamp((p.y / s - 9.0f) / 24.0f, 0.0f, 1.0f);
        return Gradient::Mix(Gradient::Shade(palette["timer_trough"], -0.35f), palette["timer_trough"], SmoothStep(0.0f, 0.6f, t));
    });
    return image;
}

FloatImage InterfaceArtBuilder::TimerFill() const {
    // Exactly the trough's size: placed at the frame's "fillInset" it fills it.
    const float s = static_cast<float>(scale);
    FloatImage image(462 * scale, 24 * scale);
    Painter painter(image);
    const Area all = painter.Whole();
    auto bar = Scaled(s, [](Vector2 p) { return Shapes::RoundedRect(p, 1.0f, 1.0f, 461.0f, 23.0f, 11.0f); });
    const Color base = palette["timer_fill"];
    const Color light = Gradient::Shade(base, 0.35f), dark = Gradient::Shade(base, -0.25f);
    painter.Fill(all, bar, [&](Vector2 p, float) {
        const float t = (p.y / s - 1.0f) / 22.0f;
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

void InterfaceArtBuilder::Write(const std::string& folder, const std::string& base) const {
    const int s = scale;
    SpriteSheet sheet(scale);
    // Buttons carry a lip below their face, so a label or icon centred on the
    // sprite would sit low; "faceCentre" is where it belongs.
    auto faceCentre = [s](int x, int y) { return nlohmann::json{{"faceCentre", {{"x", x * s}, {"y", y * s}}}}; };
    sheet.Add("panel", Panel(), {64 * s, 64 * s, 64 * s, 64 * s});
    sheet.Add("ribbon", Ribbon(), {38 * s, 0, 38 * s, 0}, faceCentre(150, 34));
    for (const char* colour : {"green", "orange", "blue", "red", "purple", "grey"}) {
        const std::string name = colour;
        sheet.Add("button_" + name, WideButton("button_" + name), {40 * s, 0, 40 * s, 0}, faceCentre(110, 37));
        sheet.Add("round_" + name, RoundButton("button_" + name), {0, 0, 0, 0}, faceCentre(44, 40));
    }
    sheet.Add("level_open", LevelButton("level_open", false), {0, 0, 0, 0}, faceCentre(44, 42));
    sheet.Add("level_current", LevelButton("level_current", false), {0, 0, 0, 0}, faceCentre(44, 42));
    sheet.Add("level_locked", LevelButton("level_locked", true), {0, 0, 0, 0}, faceCentre(44, 42));
    for (const std::string& icon : IconShapes::Names()) sheet.Add("icon_" + icon, Icon(icon));
    sheet.Add("star", Star(true));
    sheet.Add("star_empty", Star(false));
    const nlohmann::json onCard = {{"cardOffset", {{"x", kMarkerMargin * s}, {"y", kMarkerMargin * s}}}};
    sheet.Add("select_marker", Marker("select_marker", false), {0, 0, 0, 0}, onCard);
    sheet.Add("hint_marker", Marker("hint_marker", true), {0, 0, 0, 0}, onCard);
    sheet.Add("timer_frame", TimerFrame(), {20 * s, 0, 20 * s, 0}, {{"fillInset", {{"x", 9 * s}, {"y", 9 * s}}}});
    sheet.Add("timer_fill", TimerFill(), {12 * s, 0, 12 * s, 0});
    sheet.Add("plate", Plate(), {28 * s, 0, 28 * s, 0});
    sheet.Write(folder, base);
}

}  // namespace pawpath::assetgen
