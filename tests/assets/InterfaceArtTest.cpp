// The generated interface sheet and backdrops: every piece of the catalogue
// exists at its size, lies inside its sheet apart from the others, has
// pixels and a border that leaves something to stretch.
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "assets/AssetFiles.h"
#include "scene/assets/UiCatalogue.h"

namespace pawpath::assettest {
namespace {

int OpaquePixels(const platform::PixelImage& image, const Box& b) {
    int count = 0;
    for (int y = b.y; y < b.y + b.h; ++y) {
        for (int x = b.x; x < b.x + b.w; ++x) count += image.GetPixel(x, y).a > 0.5f ? 1 : 0;
    }
    return count;
}

// The pictures of a sheet's pages, each read once: a piece names its page's
// file as "image", or lies in the sheet's own.
class SheetPages {
public:
    explicit SheetPages(const nlohmann::json& doc) : doc(doc) {}
    std::string FileOf(const std::string& piece) const {
        return doc.at("sprites").at(piece).value("image", doc.at("image").get<std::string>());
    }
    const platform::PixelImage& Of(const std::string& piece) {
        const std::string file = FileOf(piece);
        auto it = pictures.find(file);
        if (it == pictures.end()) it = pictures.emplace(file, LoadPng(file)).first;
        return it->second;
    }

private:
    const nlohmann::json& doc;
    std::map<std::string, platform::PixelImage> pictures;
};

class InterfaceArtTest : public ::testing::TestWithParam<std::string> {};

TEST_P(InterfaceArtTest, EveryPieceIsPresentAtItsCatalogueSizeSeparateAndDrawn) {
    const nlohmann::json doc = LoadJson(GetParam() + ".json");
    const int scale = doc.at("scale");
    SheetPages pages(doc);
    const platform::PixelImage own = LoadPng(doc.at("image"));
    ASSERT_EQ(own.Width(), doc.at("width"));
    ASSERT_EQ(own.Height(), doc.at("height"));
    const auto& sprites = doc.at("sprites");
    EXPECT_EQ(sprites.size(), UiCatalogue::All().size());
    for (const UiPieceSpec& spec : UiCatalogue::All()) {
        SCOPED_TRACE(spec.name);
        ASSERT_TRUE(sprites.contains(spec.name));
        const auto& entry = sprites.at(spec.name);
        // The first screen's pieces share the sheet's own picture, which is
        // all that screen decodes; the rest lie on a further page.
        EXPECT_EQ(pages.FileOf(spec.name) == doc.at("image"), UiCatalogue::OnFirstScreen(spec.name));
        const platform::PixelImage& sheet = pages.Of(spec.name);
        const Box b = Box::From(entry);
        EXPECT_TRUE(b.Inside(sheet.Width(), sheet.Height())) << pages.FileOf(spec.name) << " " << sheet.Width() << "x" << sheet.Height();
        EXPECT_EQ(b.w, spec.width * scale);
        EXPECT_EQ(b.h, spec.height * scale);
        // Rings are mostly hole; everything else is mostly paint.
        const bool ring = spec.name.find("ring") != std::string::npos || spec.name.ends_with("_marker");
        EXPECT_GT(OpaquePixels(sheet, b), b.w * b.h / (ring ? 20 : 8)) << "nearly empty";
        const std::array<int, 4> border = entry.value("border", std::array<int, 4>{});
        for (int k = 0; k < 4; ++k) EXPECT_EQ(border[k], spec.border[k] * scale) << "border " << k;
        // Left, bottom, right, top: each pair leaves something to stretch.
        EXPECT_LT(border[0] + border[2], b.w);
        EXPECT_LT(border[1] + border[3], b.h);
        const int fx = entry.at("faceCentre").at("x"), fy = entry.at("faceCentre").at("y");
        EXPECT_TRUE(fx > 0 && fy > 0 && fx < b.w && fy < b.h);
    }
    std::vector<std::pair<std::string, Box>> boxes;
    for (const auto& [name, entry] : sprites.items()) boxes.emplace_back(name, Box::From(entry));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            if (pages.FileOf(boxes[i].first) != pages.FileOf(boxes[j].first)) continue;
            EXPECT_FALSE(boxes[i].second.Overlaps(boxes[j].second)) << boxes[i].first << " and " << boxes[j].first;
        }
    }
}

// The looks of a button must read as different states, and the locked level
// must leave its face clear for the number.
TEST_P(InterfaceArtTest, LooksDifferWhereAPlayerWouldSeeThem) {
    const nlohmann::json doc = LoadJson(GetParam() + ".json");
    const int s = doc.at("scale");
    SheetPages pages(doc);
    const auto& sprites = doc.at("sprites");
    auto luma = [&](const std::string& name, int x, int y) {
        const Box b = Box::From(sprites.at(name));
        const platform::Color c = pages.Of(name).GetPixel(b.x + x * s, b.y + y * s);
        return (0.3f * c.r + 0.6f * c.g + 0.1f * c.b) * c.a;
    };
    for (const std::string family : {"button_", "round_"}) {
        for (std::string_view colour : UiCatalogue::kButtonColours) {
            const std::string name = family + std::string(colour);
            SCOPED_TRACE(name);
            const int cx = family == "button_" ? 110 : 44;
            // Hover is lighter in the middle of the face.
            EXPECT_GT(luma(name + "_hover", cx, 40), luma(name, cx, 40) + 0.03f);
            // Pressed has sunk: where the resting face's top edge is lit, the
            // pressed one has not yet begun.
            const int topEdge = family == "button_" ? 6 : 5;
            EXPECT_LT(luma(name + "_pressed", cx, topEdge), luma(name, cx, topEdge) - 0.2f);
        }
    }
    // The disabled look has no colour of its own.
    const Box d = Box::From(sprites.at("button_disabled"));
    const platform::Color grey = pages.Of("button_disabled").GetPixel(d.x + 110 * s, d.y + 45 * s);
    EXPECT_LT(std::max({grey.r, grey.g, grey.b}) - std::min({grey.r, grey.g, grey.b}), 0.08f);

    // Around the locked level's face centre, in the box a three-digit number
    // takes, the face is one smooth colour: the lock lies elsewhere.
    const auto& locked = sprites.at("level_locked");
    const int fx = locked.at("faceCentre").at("x").get<int>() / s, fy = locked.at("faceCentre").at("y").get<int>() / s;
    float lo = 1.0f, hi = 0.0f;
    for (int y = fy - 11; y <= fy + 11; ++y) {
        for (int x = fx - 24; x <= fx + 24; ++x) {
            lo = std::min(lo, luma("level_locked", x, y));
            hi = std::max(hi, luma("level_locked", x, y));
        }
    }
    EXPECT_LT(hi - lo, 0.15f) << "something is drawn where the number goes";
}

TEST_P(InterfaceArtTest, MarkersAndTimerLineUpWithWhatTheyCover) {
    const nlohmann::json ui = LoadJson(GetParam() + ".json");
    const nlohmann::json tiles = LoadJson(GetParam() == "ui" ? "tiles.json" : "tiles@2x.json");
    const int cardW = tiles.at("card").at("w"), cardH = tiles.at("card").at("h");
    for (const char* name : {"select_marker", "hint_marker"}) {
        const auto& marker = ui.at("sprites").at(name);
        const int offX = marker.at("cardOffset").at("x"), offY = marker.at("cardOffset").at("y");
        // Equal margins: a marker drawn centred on a tile is centred on its card.
        EXPECT_EQ(marker.at("w").get<int>(), cardW + 2 * offX) << name;
        EXPECT_EQ(marker.at("h").get<int>(), cardH + 2 * offY) << name;
    }
    // The fill, placed at the frame's inset, must lie over the dark trough
    // and not over the light rim around it.
    SheetPages pages(ui);
    const platform::PixelImage& sheet = pages.Of("timer_frame");
    ASSERT_EQ(pages.FileOf("timer_fill"), pages.FileOf("timer_frame"));
    const Box frame = Box::From(ui.at("sprites").at("timer_frame"));
    const Box fill = Box::From(ui.at("sprites").at("timer_fill"));
    const int inX = ui.at("sprites").at("timer_frame").at("fillInset").at("x");
    const int inY = ui.at("sprites").at("timer_frame").at("fillInset").at("y");
    ASSERT_LE(inX + fill.w, frame.w);
    ASSERT_LE(inY + fill.h, frame.h);
    auto luma = [&](int x, int y) {
        const platform::Color c = sheet.GetPixel(frame.x + x, frame.y + y);
        return 0.3f * c.r + 0.6f * c.g + 0.1f * c.b;
    };
    for (int x = inX + fill.h; x < inX + fill.w - fill.h; x += 5) {
        EXPECT_LT(luma(x, inY + fill.h / 2), 0.35f) << "column " << x;
        EXPECT_GT(luma(x, inY - 3 * ui.at("scale").get<int>()), 0.5f) << "column " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, InterfaceArtTest, ::testing::Values("ui", "ui@2x"),
                         [](const auto& info) { return info.param == "ui" ? std::string("Scale1") : std::string("Scale2"); });

TEST(BackdropTest, OpaqueFullScreenPictureInEachOrientation) {
    struct Case { const char* file; int w, h; };
    for (const Case& c : {Case{"backdrop.png", 1280, 720}, Case{"backdrop_portrait.png", 720, 1280}}) {
        const platform::PixelImage image = LoadPng(c.file);
        ASSERT_EQ(image.Width(), c.w) << c.file;
        ASSERT_EQ(image.Height(), c.h) << c.file;
        float darkest = 1.0f, lightest = 0.0f, lowestAlpha = 1.0f;
        for (int y = 0; y < c.h; y += 7) {
            for (int x = 0; x < c.w; x += 7) {
                const platform::Color p = image.GetPixel(x, y);
                darkest = std::min(darkest, p.g);
                lightest = std::max(lightest, p.g);
                lowestAlpha = std::min(lowestAlpha, p.a);
            }
        }
        EXPECT_EQ(lowestAlpha, 1.0f) << c.file;
        EXPECT_GT(lightest - darkest, 0.15f) << c.file << " is one flat colour";
    }
}

}  // namespace
}  // namespace pawpath::assettest
