// The loader reads the generator's folder layout: written here in miniature
// (a sheet of 60 cards, the two markers, ten short WAVs) through the same
// PNG codec the game decodes with.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless/HeadlessHarness.h"
#include "platform/headless/TempFolder.h"
#include "scene/GameAssetLoader.h"

using namespace pawpath;
using platform::PixelRect;
using platform::Vector2;

namespace {

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

void WritePng(const platform::HeadlessHarness& h, const std::string& path, int w, int h2) {
    const std::vector<std::uint8_t> bytes = h.images.EncodePng(platform::PixelImage(w, h2, platform::Color::White()));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// A mono 16-bit WAV of `samples` silent samples at 44100 Hz.
void WriteWav(const std::string& path, std::uint32_t samples) {
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(44100);
    u32(88200);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) u16(0);
}

// The generator's layout at `scale`: cards 64 x 72 in rows of ten.
void WriteAssets(const platform::HeadlessHarness& h, const std::string& dir, int scale, const std::string& suffix) {
    nlohmann::json tiles;
    tiles["image"] = "tiles" + suffix + ".png";
    tiles["scale"] = scale;
    tiles["card"] = {{"w", 64 * scale}, {"h", 72 * scale}};
    tiles["face"] = {{"x", 2 * scale}, {"y", 1 * scale}, {"w", 60 * scale}, {"h", 62 * scale}};
    tiles["picture"] = {{"x", 8 * scale}, {"y", 7 * scale}, {"w", 48 * scale}, {"h", 50 * scale}};
    tiles["blank"] = {{"x", 2 * scale}, {"y", 446 * scale}, {"w", 64 * scale}, {"h", 72 * scale}};
    for (int k = 0; k < 60; ++k) {
        tiles["tiles"].push_back({{"kind", k},
                                  {"name", "animal " + std::to_string(k)},
                                  {"x", (2 + 66 * (k % 10)) * scale},
                                  {"y", (2 + 74 * (k / 10)) * scale},
                                  {"w", 64 * scale},
                                  {"h", 72 * scale}});
    }
    WriteText(dir + "/tiles" + suffix + ".json", tiles.dump());
    // Small sheets: the loader takes the rectangles as given, and a real
    // sheet's size would only slow the codec down.
    WritePng(h, dir + "/tiles" + suffix + ".png", 24 * scale, 16);

    nlohmann::json ui;
    ui["image"] = "ui" + suffix + ".png";
    ui["scale"] = scale;
    ui["sprites"]["select_marker"] = {{"x", 92 * scale}, {"y", 244 * scale}, {"w", 78 * scale}, {"h", 86 * scale},
                                      {"cardOffset", {{"x", 7 * scale}, {"y", 7 * scale}}}};
    ui["sprites"]["hint_marker"] = {{"x", 172 * scale}, {"y", 244 * scale}, {"w", 78 * scale}, {"h", 86 * scale},
                                    {"cardOffset", {{"x", 7 * scale}, {"y", 7 * scale}}}};
    WriteText(dir + "/ui" + suffix + ".json", ui.dump());
    WritePng(h, dir + "/ui" + suffix + ".png", 16, 16);
    for (const char* name : GameAssets::kClipNames) WriteWav(dir + "/" + name + ".wav", 4410);
}

}  // namespace

TEST(GameAssetLoader, ReadsTheGeneratedFolderAndPivotsEverySpriteOnTheFaceCentre) {
    platform::HeadlessHarness h;
    platform::TempFolder dir("assets");
    WriteAssets(h, dir.Path(), 1, "");
    WriteAssets(h, dir.Path(), 2, "@2x");

    for (const bool high : {false, true}) {
        SCOPED_TRACE(high ? "scale 2" : "scale 1");
        const float scale = high ? 2.0f : 1.0f;
        std::string error;
        const std::optional<GameAssets> assets = GameAssetLoader::Load(h.images, h.audio, dir.Path(), error, high);
        ASSERT_TRUE(assets) << error;

        ASSERT_EQ(assets->tileIcons.size(), 60u);
        // Kind 13 is the fourth card of the second row; only its animal's box is cut.
        const platform::Sprite& icon = assets->tileIcons[13];
        EXPECT_EQ(icon.rect, (PixelRect{(2 + 66 * 3 + 8) * scale, (2 + 74 + 7) * scale, 48 * scale, 50 * scale}));
        EXPECT_EQ(icon.pivot, Vector2(0.5f, 0.5f));  // the box is centred on the face
        EXPECT_EQ(icon.pixelsPerUnit, 100.0f * scale);
        EXPECT_EQ(assets->card.rect, (PixelRect{2 * scale, 446 * scale, 64 * scale, 72 * scale}));
        EXPECT_EQ(assets->card.pivot, Vector2(0.5f, 1.0f - 32.0f / 72.0f));
        EXPECT_EQ(assets->cardFace, (PixelRect{2 * scale, 1 * scale, 60 * scale, 62 * scale}));
        // The marker's card corner is (7, 7): the face centre is 39 pixels in.
        EXPECT_EQ(assets->selectMarker.pivot, Vector2(39.0f / 78.0f, 1.0f - 39.0f / 86.0f));
        EXPECT_EQ(assets->hintMarker.rect.x, 172 * scale);
        EXPECT_EQ(icon.texture->Width(), static_cast<int>(24 * scale));
        EXPECT_EQ(assets->card.texture, icon.texture);

        for (std::size_t k = 0; k < GameAssets::kClipNames.size(); ++k) {
            ASSERT_NE(assets->clips[k], nullptr);
            EXPECT_EQ(assets->clips[k]->GetName(), GameAssets::kClipNames[k]);
            EXPECT_NEAR(assets->clips[k]->GetLength(), 0.1, 1e-6);
        }
    }
}

TEST(GameAssetLoader, NamesWhatIsMissing) {
    platform::HeadlessHarness h;
    platform::TempFolder dir("assets");
    std::string error;
    EXPECT_FALSE(GameAssetLoader::Load(h.images, h.audio, dir.Path(), error));
    EXPECT_NE(error.find("tiles.json"), std::string::npos) << error;

    WriteAssets(h, dir.Path(), 1, "");
    std::remove((dir.Path() + "/lose.wav").c_str());
    EXPECT_FALSE(GameAssetLoader::Load(h.images, h.audio, dir.Path(), error));
    EXPECT_NE(error.find("lose.wav"), std::string::npos) << error;

    WriteText(dir.Path() + "/ui.json", "{ not json");
    EXPECT_FALSE(GameAssetLoader::Load(h.images, h.audio, dir.Path(), error));
    EXPECT_NE(error.find("ui.json"), std::string::npos) << error;
}

TEST(GameAssetLoader, PlaceholdersFollowTheSameConventions) {
    platform::HeadlessHarness h;
    const GameAssets assets = GameAssetLoader::MakePlaceholders(&h.audio);
    ASSERT_EQ(assets.tileIcons.size(), 60u);
    EXPECT_EQ(assets.card.pivot, Vector2(0.5f, 1.0f - 32.0f / 72.0f));
    EXPECT_EQ(assets.selectMarker.pivot, Vector2(39.0f / 78.0f, 1.0f - 39.0f / 86.0f));
    // Sixty different pictures.
    for (int a = 0; a < 60; ++a) {
        for (int b = a + 1; b < 60; ++b) EXPECT_FALSE(assets.tileIcons[a] == assets.tileIcons[b]);
    }
    for (const auto* clip : assets.clips) EXPECT_NE(clip, nullptr);
    EXPECT_EQ(h.audio.FindClip("reshuffle"), assets.clips[4]);
}
