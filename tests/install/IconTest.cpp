// The desktop icon the asset step draws: each size the menus ask for, a
// rounded tile (clear corners) of the backdrop's teal with the animal on its
// card still plain to see at the smallest size.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "assets/AssetFiles.h"

namespace pawpath::assettest {
namespace {

float Distance(platform::Color a, platform::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

float Luminance(platform::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

class IconTest : public ::testing::TestWithParam<int> {};

TEST_P(IconTest, IsARoundedTealTileWithAnAnimalInTheMiddle) {
    const int size = GetParam();
    const platform::PixelImage icon = LoadPng("icon-" + std::to_string(size) + ".png");
    ASSERT_EQ(icon.Width(), size);
    ASSERT_EQ(icon.Height(), size);

    for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
        EXPECT_LT(icon.GetPixel(x, y).a, 0.05f) << "corner " << x << "," << y << " of the " << size << " icon";
    }
    // Beside the card, halfway down the left edge: the backdrop's teal.
    const platform::Color side = icon.GetPixel(size / 16, size / 2);
    EXPECT_GT(side.a, 0.95f);
    EXPECT_GT(side.b, side.r + 0.2f) << "not the backdrop's teal beside the card";

    // The middle of the card: the animal, not the bare ivory face. A blank
    // card, or an animal shrunk to a speck, leaves this box nearly uniform.
    const platform::Color ivory{1.0f, 0.996f, 0.973f, 1.0f};
    const int from = size * 3 / 10;
    const int to = size - from;
    int animal = 0;
    float darkest = 1.0f;
    float brightest = 0.0f;
    for (int y = from; y < to; ++y) {
        for (int x = from; x < to; ++x) {
            const platform::Color c = icon.GetPixel(x, y);
            ASSERT_GT(c.a, 0.95f) << "the middle of the icon is see-through at " << x << "," << y;
            if (Distance(c, ivory) > 0.3f) ++animal;
            darkest = std::min(darkest, Luminance(c));
            brightest = std::max(brightest, Luminance(c));
        }
    }
    EXPECT_GT(static_cast<double>(animal) / ((to - from) * (to - from)), 0.4) << "too little animal at " << size;
    EXPECT_GT(brightest - darkest, 0.4f) << "the animal has no contrast at " << size;
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconTest, ::testing::Values(48, 128, 256));

}  // namespace
}  // namespace pawpath::assettest
