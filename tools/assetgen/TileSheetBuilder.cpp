/*
 * Draws animal cards and lays them out in a fixed grid, with an index that tells where each one
 * sits. Writing the sheet asks for one finished card per picture, and each of those starts from a
 * freshly painted blank card, onto which the picture and its shadow are drawn. The blank card
 * itself takes the cell after the last animal. All measures come from the layout or are multiplied
 * by its scale, so the design keeps its proportions at any scale.
 */
#include "TileSheetBuilder.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "ImageResampler.h"
#include "Painter.h"
#include "SheetFiles.h"

namespace pawpath::assetgen {

namespace {

constexpr int kGap = 2;  // transparent pixels between cards, so filtering never bleeds

nlohmann::json RectJson(const Rect& r) { return {{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}}; }

// Eases from 0 at or below e0 to 1 at or above e1, flat at both ends; a quarter of the way gives
// about 0.16. The two edges must differ, as their distance is the divisor.
float SmoothStep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

// Paints from back to front: shadows, then the side, then the face over it. The order matters,
// because the side's shape runs on beneath the face and only its uncovered lower strip should stay
// visible.
FloatImage TileSheetBuilder::BlankCard() const {
    const float s = static_cast<float>(layout.Scale());
    FloatImage card(layout.Width(), layout.Height());
    Painter painter(card);
    const Rect f = layout.Face();
    const float x0 = f.x, y0 = f.y, x1 = f.x + f.w, y1 = f.y + f.h;
    const float r = layout.Radius();
    const float t = layout.Thickness();
    auto face = [=](Vector2 p) { return Shapes::RoundedRect(p, x0, y0, x1, y1, r); };
    // The body begins half a thickness below the face's top and ends a full thickness below its
    // bottom, so it never peeks out above the face.
    auto body = [=](Vector2 p) { return Shapes::RoundedRect(p, x0, y0 + t * 0.5f, x1, y1 + t, r); };
    const Area all = painter.Whole();

    // A tight contact shadow and a wider, fainter one give the card some lift.
    painter.Shadow(all, [=](Vector2 p) { return Shapes::RoundedRect(p, x0 + s, y0 + 3 * s, x1 - s, y1 + t + 0.5f * s, r); },
                   palette["card_shadow"], 1.6f * s);
    painter.Shadow(all, [=](Vector2 p) { return Shapes::RoundedRect(p, x0, y0 + 2 * s, x1, y1 + t - 1.5f * s, r); },
                   Gradient::WithAlpha(palette["card_shadow"], 0.18f), 0.8f * s);

    // The card's thickness: a warm side that is lit from above.
    const Gradient side{{0.0f, palette["card_side_top"]}, {1.0f, palette["card_side_bottom"]}};
    // The ramp is 0 at y1 - r, where the face's lower corners begin to curve and uncover the side,
    // and 1 at the body's bottom, y1 + t.
    painter.Fill(all, body, [&](Vector2 p, float) { return side.At((p.y - y1 + r) / (t + r)); });
    painter.Stroke(all, body, 0.45f * s, palette["card_outline"]);

    // The face: ivory, a touch darker towards its rim, with a bright top edge.
    const Gradient faceRamp{{0.0f, palette["card_face_top"]}, {1.0f, palette["card_face_bottom"]}};
    const Color rim = palette["card_face_rim"];
    const Color light = palette["card_face_light"];
    painter.Fill(all, face, [&](Vector2 p, float d) {
        Color c = faceRamp.At((p.y - y0) / (y1 - y0));
        // The distance d is negative inside the shape. The rim colour is absent 3.5 * s or more
        // from the edge and reaches a share of 0.55 at the edge; halfway, its share is 0.275.
        c = Gradient::Mix(c, rim, 0.55f * SmoothStep(-3.5f * s, 0.0f, d));
        const float top = 1.0f - SmoothStep(y0, y0 + 4.0f * s, p.y);
        // Two opposite ramps multiply into a thin line that peaks about 0.9 * s inside the edge
        // and is gone at the edge itself. The factor `top` confines it to the first 4 * s below
        // the face's top.
        c = Gradient::Mix(c, light, top * SmoothStep(-2.2f * s, -0.8f * s, d) * (1.0f - SmoothStep(-1.0f * s, 0.0f, d)));
        return c;
    });
    painter.Stroke(all, face, 0.4f * s, Gradient::WithAlpha(palette["card_outline"], 0.55f));
    return card;
}

FloatImage TileSheetBuilder::Card(const FloatImage& emoji) const {
    FloatImage card = BlankCard();
    const FloatImage trimmed = ImageResampler::Trim(emoji);
    // A picture with nothing left after trimming gives a plain card, and the divisions below never
    // see a width of 0.
    if (trimmed.Width() == 0) return card;
    const Rect box = layout.Picture();
    // The tighter side decides, so the proportions hold: 120x100 in a 60x60 box scales by 0.5 to
    // 60x50 and is centred with 5 pixels above.
    const float fit = std::min(static_cast<float>(box.w) / trimmed.Width(), static_cast<float>(box.h) / trimmed.Height());
    const int w = std::max(1, static_cast<int>(std::lround(trimmed.Width() * fit)));
    const int h = std::max(1, static_cast<int>(std::lround(trimmed.Height() * fit)));
    const FloatImage picture = ImageResampler::Resize(trimmed, w, h);
    const int x = box.x + (box.w - w) / 2;
    const int y = box.y + (box.h - h) / 2;

    // A soft shadow of the animal itself, as if printed a hair above the face.
    const int s = layout.Scale();
    // The margin of 4 * s on each side gives the blur room to spread. Drawing at minus the same
    // margin cancels it, and the extra s drops the shadow just below the picture.
    FloatImage halo(w + 8 * s, h + 8 * s);
    halo.Draw(picture.Silhouette(palette["picture_shadow"]), 4 * s, 4 * s);
    card.Draw(halo.Blurred(s), x - 4 * s, y - 4 * s + s);
    card.Draw(picture, x, y);
    return card;
}

// Animals and pictures are matched by position, so `animals` needs at least as many entries as
// `pictures`.
void TileSheetBuilder::Write(const std::vector<Animal>& animals, const std::vector<FloatImage>& pictures,
                             const std::string& folder, const std::string& base) const {
    const int gap = kGap * layout.Scale();
    const int cellW = layout.Width() + gap;
    const int cellH = layout.Height() + gap;
    const int count = static_cast<int>(pictures.size());
    // Rounds up: 39 pictures and the blank fill 4 rows of ten, while 40 pictures need a fifth row.
    const int rows = (count + 1 + kColumns - 1) / kColumns;  // one more cell for the blank card
    FloatImage sheet(gap + kColumns * cellW, gap + rows * cellH);

    nlohmann::json tiles = nlohmann::json::array();
    auto place = [&](const FloatImage& card, int index) {
        const Rect r{gap + (index % kColumns) * cellW, gap + (index / kColumns) * cellH, card.Width(), card.Height()};
        sheet.Place(card, r.x, r.y);
        return r;
    };
    for (int i = 0; i < count; ++i) {
        const Rect r = place(Card(pictures[i]), i);
        char hex[16];
        std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(animals[i].codepoint));
        nlohmann::json entry = RectJson(r);
        entry["kind"] = i;
        entry["codepoint"] = hex;
        entry["name"] = animals[i].name;
        tiles.push_back(entry);
    }
    const Rect blank = place(BlankCard(), count);

    nlohmann::json doc;
    doc["scale"] = layout.Scale();
    doc["width"] = sheet.Width();
    doc["height"] = sheet.Height();
    doc["card"] = {{"w", layout.Width()}, {"h", layout.Height()}};
    // The face and picture rectangles count from a card's own corner, whereas "blank" and the
    // tiles count from the sheet's.
    doc["face"] = RectJson(layout.Face());
    doc["picture"] = RectJson(layout.Picture());
    doc["blank"] = RectJson(blank);
    doc["tiles"] = tiles;

    WriteSheetFiles(sheet, std::move(doc), folder, base);
}

}  // namespace pawpath::assetgen
