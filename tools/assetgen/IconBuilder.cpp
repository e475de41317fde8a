#include "IconBuilder.h"

#include <algorithm>
#include <stdexcept>

#include "ImageResampler.h"
#include "Painter.h"
#include "TileSheetBuilder.h"
#include "platform/render/PngCodec.h"

namespace pawpath::assetgen {

namespace {

// The card is drawn at a scale where its shadows and bevels are many pixels
// wide and then filtered down, so every size gets the same soft look.
constexpr int kCardScale = 6;
constexpr int kMaster = 512;

}  // namespace

FloatImage IconBuilder::Paint(const FloatImage& emoji, int size) const {
    FloatImage master(kMaster, kMaster);
    Painter painter(master);
    const float m = static_cast<float>(kMaster);
    const float inset = m * 0.02f;
    auto tile = [=](Vector2 p) { return Shapes::RoundedRect(p, inset, inset, m - inset, m - inset, m * 0.2f); };
    const Gradient sky{{0.0f, palette["backdrop_top"]}, {0.6f, palette["backdrop_middle"]}, {1.0f, palette["backdrop_bottom"]}};
    const Color glow = palette["backdrop_glow"];
    const Vector2 light{m * 0.5f, m * 0.3f};
    painter.Fill(painter.Whole(), tile, [&](Vector2 p, float) {
        const float k = std::max(0.0f, 1.0f - Shapes::Length(p - light) / (m * 0.7f));
        return Gradient::Mix(sky.At(p.y / m), glow, 0.45f * k * k);
    });
    painter.Stroke(painter.Whole(), tile, m * 0.006f, Gradient::WithAlpha(palette["backdrop_bottom"], 0.8f));

    // The card fills most of the square: at 48 pixels the animal is what
    // must still read, so the margins stay thin.
    const FloatImage card = TileSheetBuilder(palette, kCardScale).Card(emoji);
    master.Draw(card, (kMaster - card.Width()) / 2, (kMaster - card.Height()) / 2);
    return size == kMaster ? master : ImageResampler::Resize(master, size, size);
}

void IconBuilder::Write(const FloatImage& emoji, const std::string& folder) const {
    for (int size : kSizes) {
        const std::string path = folder + "/icon-" + std::to_string(size) + ".png";
        std::string error;
        if (!platform::PngCodec::WriteFile(Paint(emoji, size).ToPixels(), path, &error)) throw std::runtime_error(error);
    }
}

}  // namespace pawpath::assetgen
