// The interstitial's own animals: whole emoji at the size the font draws
// them, large enough for the ad's card without stretching, and with nothing
// but the animal in them (no tile card, no square of another colour), each
// in a picture file of its own.
#include <gtest/gtest.h>

#include "assets/AssetFiles.h"

namespace pawpath::assettest {
namespace {

TEST(AdPicturesTest, WholeAnimalsLargeEnoughAndOnNothingButTheirOwnShape) {
    const nlohmann::json doc = LoadJson("ad_animals.json");
    ASSERT_TRUE(doc.contains("sprites"));
    ASSERT_GE(doc["sprites"].size(), 6u) << "a handful of animals, so ads in a row differ";
    for (const auto& [name, entry] : doc["sprites"].items()) {
        SCOPED_TRACE(name);
        // Each animal a file of its own, so an ad decodes only the one it shows.
        ASSERT_TRUE(entry.contains("image"));
        const platform::PixelImage sheet = LoadPng(entry["image"].get<std::string>());
        const Box b = Box::From(entry);
        ASSERT_TRUE(b.Inside(sheet.Width(), sheet.Height()));
        // The card draws its animal up to about 130 pixels at 1280 x 720.
        EXPECT_GE(b.w, 128);
        EXPECT_GE(b.h, 128);
        // Corners clear: the animal stands on the ad's card, not on a patch.
        for (const auto& [x, y] : {std::pair{b.x, b.y}, std::pair{b.x + b.w - 1, b.y}, std::pair{b.x, b.y + b.h - 1},
                                   std::pair{b.x + b.w - 1, b.y + b.h - 1}}) {
            EXPECT_LT(sheet.GetPixel(x, y).a, 0.05f) << "corner " << x << "," << y;
        }
        int opaque = 0;
        for (int y = b.y; y < b.y + b.h; ++y) {
            for (int x = b.x; x < b.x + b.w; ++x) opaque += sheet.GetPixel(x, y).a > 0.5f ? 1 : 0;
        }
        EXPECT_GT(opaque, b.w * b.h / 4) << "the animal fills a good part of its box";
    }
}

}  // namespace
}  // namespace pawpath::assettest
