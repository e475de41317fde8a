// The generated interface sheet and backdrops: every sprite the game asks
// for exists, lies inside its sheet apart from the others, and has pixels.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/AssetFiles.h"

namespace pawpath::assettest {
namespace {

int OpaquePixels(const platform::PixelImage& image, const Box& b) {
    int count = 0;
    for (int y = b.y; y < b.y + b.h; ++y) {
        for (int x = b.x; x < b.x + b.w; ++x) count += image.GetPixel(x, y).a > 0.5f ? 1 : 0;
    }
    return count;
}

class InterfaceArtTest : public ::testing::TestWithParam<std::string> {};

TEST_P(InterfaceArtTest, SpritesArePresentSeparateAndDrawn) {
    const nlohmann::json doc = LoadJson(GetParam() + ".json");
    const platform::PixelImage sheet = LoadPng(doc.at("image"));
    ASSERT_EQ(sheet.Width(), doc.at("width"));
    ASSERT_EQ(sheet.Height(), doc.at("height"));
    const auto& sprites = doc.at("sprites");
    for (const char* name : {"panel", "ribbon", "button_green", "button_red", "round_blue", "level_open", "level_locked",
                             "icon_hint", "icon_sound_on", "icon_sound_off", "icon_pause", "icon_new_game", "icon_exit",
                             "icon_rate", "icon_rotate", "select_marker", "hint_marker", "timer_frame", "timer_fill",
                             "star", "star_empty"}) {
        EXPECT_TRUE(sprites.contains(name)) << name;
    }
    std::vector<std::pair<std::string, Box>> boxes;
    for (const auto& [name, entry] : sprites.items()) {
        const Box b = Box::From(entry);
        EXPECT_TRUE(b.Inside(sheet.Width(), sheet.Height())) << name;
        EXPECT_GT(OpaquePixels(sheet, b), b.w * b.h / 20) << name << " is nearly empty";
        if (entry.contains("border")) {
            const auto& border = entry.at("border");
            EXPECT_LT(border[0].get<int>() + border[2].get<int>(), b.w) << name << " leaves nothing to stretch";
            EXPECT_LE(border[1].get<int>() + border[3].get<int>(), b.h) << name;
        }
        boxes.emplace_back(name, b);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(boxes[i].second.Overlaps(boxes[j].second)) << boxes[i].first << " and " << boxes[j].first;
        }
    }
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
    const platform::PixelImage sheet = LoadPng(ui.at("image"));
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
