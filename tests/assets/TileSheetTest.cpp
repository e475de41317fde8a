// The generated tile sheet: 60 cards the board can cut out, each showing a
// different, clearly visible animal. Checked at both scales.
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "assets/AssetFiles.h"

namespace pawpath::assettest {
namespace {

// Mean difference per channel, in 0..255, between two same-sized regions.
double MeanDifference(const platform::PixelImage& image, const Box& a, const Box& b) {
    double sum = 0.0;
    for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
            const std::uint8_t* p = image.Data() + (static_cast<std::size_t>(a.y + y) * image.Width() + a.x + x) * 4;
            const std::uint8_t* q = image.Data() + (static_cast<std::size_t>(b.y + y) * image.Width() + b.x + x) * 4;
            for (int c = 0; c < 4; ++c) sum += std::abs(p[c] - q[c]);
        }
    }
    return sum / (4.0 * a.w * a.h);
}

// Share of the picture box where a card differs visibly from the blank card.
double PictureCoverage(const platform::PixelImage& image, const Box& card, const Box& blank, const Box& picture) {
    int changed = 0;
    for (int y = 0; y < picture.h; ++y) {
        for (int x = 0; x < picture.w; ++x) {
            const platform::Color p = image.GetPixel(card.x + picture.x + x, card.y + picture.y + y);
            const platform::Color q = image.GetPixel(blank.x + picture.x + x, blank.y + picture.y + y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.15f) ++changed;
        }
    }
    return static_cast<double>(changed) / (picture.w * picture.h);
}

class TileSheetTest : public ::testing::TestWithParam<std::string> {};

TEST_P(TileSheetTest, SixtyCardsInKindOrderInsideTheSheet) {
    const nlohmann::json doc = LoadJson(GetParam() + ".json");
    const platform::PixelImage sheet = LoadPng(doc.at("image"));
    ASSERT_EQ(sheet.Width(), doc.at("width"));
    ASSERT_EQ(sheet.Height(), doc.at("height"));
    const int scale = doc.at("scale");
    const int cardW = doc.at("card").at("w"), cardH = doc.at("card").at("h");
    EXPECT_EQ(cardW, 64 * scale);
    EXPECT_EQ(cardH, 72 * scale);

    const auto& tiles = doc.at("tiles");
    ASSERT_EQ(tiles.size(), 60u);
    std::set<std::string> codepoints;
    std::vector<Box> boxes;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i].at("kind"), static_cast<int>(i));
        codepoints.insert(tiles[i].at("codepoint").get<std::string>());
        const Box b = Box::From(tiles[i]);
        EXPECT_TRUE(b.Inside(sheet.Width(), sheet.Height())) << "kind " << i;
        EXPECT_EQ(b.w, cardW);
        EXPECT_EQ(b.h, cardH);
        boxes.push_back(b);
    }
    boxes.push_back(Box::From(doc.at("blank")));
    EXPECT_TRUE(boxes.back().Inside(sheet.Width(), sheet.Height()));
    EXPECT_EQ(codepoints.size(), 60u);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << i << " and " << j;
    }
    // The face and the picture box are card-relative and must fit on the card.
    for (const char* part : {"face", "picture"}) EXPECT_TRUE(Box::From(doc.at(part)).Inside(cardW, cardH)) << part;
}

TEST_P(TileSheetTest, EveryCardShowsItsOwnClearlyVisibleAnimal) {
    const nlohmann::json doc = LoadJson(GetParam() + ".json");
    const platform::PixelImage sheet = LoadPng(doc.at("image"));
    const Box blank = Box::From(doc.at("blank"));
    const Box picture = Box::From(doc.at("picture"));
    std::vector<Box> pictures;
    for (const auto& tile : doc.at("tiles")) {
        const Box card = Box::From(tile);
        // A thin or pale animal still covers a good part of its box.
        EXPECT_GT(PictureCoverage(sheet, card, blank, picture), 0.2) << tile.at("name");
        pictures.push_back({card.x + picture.x, card.y + picture.y, picture.w, picture.h});
    }
    // The card itself should be opaque where the face is: the board behind must not show through.
    const Box face = Box::From(doc.at("face"));
    EXPECT_EQ(sheet.GetPixel(blank.x + face.x + face.w / 2, blank.y + face.y + face.h / 2).a, 1.0f);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        for (std::size_t j = i + 1; j < pictures.size(); ++j) {
            EXPECT_GT(MeanDifference(sheet, pictures[i], pictures[j]), 10.0)
                << doc.at("tiles")[i].at("name") << " looks like " << doc.at("tiles")[j].at("name");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, TileSheetTest, ::testing::Values("tiles", "tiles@2x"),
                         [](const auto& info) { return info.param == "tiles" ? std::string("Scale1") : std::string("Scale2"); });

}  // namespace
}  // namespace pawpath::assettest
