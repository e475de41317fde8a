// The loader reads the generator's folder layout: written here in miniature
// (a sheet of 60 cards, the two markers, ten short WAVs) through the same
// PNG codec the game decodes with.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <ostream>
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

// The picture is plain white because the tests look at sheet sizes and rectangles, not at pixels.
// The height is called h2 since h is the harness.
void WritePng(const platform::HeadlessHarness& h, const std::string& path, int w, int h2) {
    const std::vector<std::uint8_t> bytes = h.images.EncodePng(platform::PixelImage(w, h2, platform::Color::White()));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// A mono 16-bit WAV of `samples` silent samples at 44100 Hz.
void WriteWav(const std::string& path, std::uint32_t samples) {
    std::ofstream out(path, std::ios::binary);
    // Writes the bytes in the machine's own order, which is the little-endian order of WAV on a
    // little-endian host.
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts what follows it: 36 bytes of headers and two per sample. For 4410
    // samples that is 36 + 8820 = 8856.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(44100);
    // Bytes per second: 44100 samples of 2 bytes in one channel. It has to agree with the block
    // size and the bit depth written next.
    u32(88200);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) u16(0);
}

// Held as editable JSON, so that a damage case can change a single field before the files are
// written.
struct AssetJson {
    nlohmann::json tiles;
    nlohmann::json ui;
};

// The generator's layout at `scale`: cards 64 x 72 in rows of ten, on sheets
// just large enough to hold every rectangle.
AssetJson LayoutAt(int scale, const std::string& suffix) {
    AssetJson j;
    nlohmann::json& tiles = j.tiles;
    tiles["image"] = "tiles" + suffix + ".png";
    tiles["scale"] = scale;
    tiles["card"] = {{"w", 64 * scale}, {"h", 72 * scale}};
    tiles["face"] = {{"x", 2 * scale}, {"y", 1 * scale}, {"w", 60 * scale}, {"h", 62 * scale}};
    tiles["picture"] = {{"x", 8 * scale}, {"y", 7 * scale}, {"w", 48 * scale}, {"h", 50 * scale}};
    // The blank card takes the place of a seventh row: six rows of 74 pixels from y = 2 end at
    // 446.
    tiles["blank"] = {{"x", 2 * scale}, {"y", 446 * scale}, {"w", 64 * scale}, {"h", 72 * scale}};
    for (int k = 0; k < 60; ++k) {
        // Cards stand 2 pixels apart: kind 13 is in column 3 of row 1, so x = 2 + 66 * 3 = 200 and
        // y = 2 + 74 = 76.
        tiles["tiles"].push_back({{"kind", k},
                                  {"name", "animal " + std::to_string(k)},
                                  {"x", (2 + 66 * (k % 10)) * scale},
                                  {"y", (2 + 74 * (k / 10)) * scale},
                                  {"w", 64 * scale},
                                  {"h", 72 * scale}});
    }
    nlohmann::json& ui = j.ui;
    ui["image"] = "ui" + suffix + ".png";
    ui["scale"] = scale;
    // A marker reaches 7 pixels past the card on each side: 64 + 14 = 78 and 72 + 14 = 86.
    // cardOffset tells where the card's corner lies inside it.
    ui["sprites"]["select_marker"] = {{"x", 92 * scale}, {"y", 244 * scale}, {"w", 78 * scale}, {"h", 86 * scale},
                                      {"cardOffset", {{"x", 7 * scale}, {"y", 7 * scale}}}};
    ui["sprites"]["hint_marker"] = {{"x", 172 * scale}, {"y", 244 * scale}, {"w", 78 * scale}, {"h", 86 * scale},
                                    {"cardOffset", {{"x", 7 * scale}, {"y", 7 * scale}}}};
    return j;
}

void WriteAssets(const platform::HeadlessHarness& h, const std::string& dir, int scale, const std::string& suffix,
                 const AssetJson& j) {
    WriteText(dir + "/tiles" + suffix + ".json", j.tiles.dump());
    // The tenth card ends at 2 + 66 * 9 + 64 = 660 and the blank card at 446 + 72 = 518, so a
    // rectangle moved outward no longer fits.
    WritePng(h, dir + "/tiles" + suffix + ".png", 660 * scale, 518 * scale);
    WriteText(dir + "/ui" + suffix + ".json", j.ui.dump());
    WritePng(h, dir + "/ui" + suffix + ".png", 250 * scale, 330 * scale);
    // 4410 samples at 44100 Hz last 0.1 s, the length the loading test expects.
    for (const char* name : GameAssets::kClipNames) WriteWav(dir + "/" + name + ".wav", 4410);
}

void WriteAssets(const platform::HeadlessHarness& h, const std::string& dir, int scale, const std::string& suffix) {
    WriteAssets(h, dir, scale, suffix, LayoutAt(scale, suffix));
}

bool IsStandInCard(const GameAssets& assets) {
    return assets.card.rect == GameAssetLoader::MakePlaceholders(nullptr).card.rect;
}

}  // namespace

TEST(GameAssetLoader, ReadsTheGeneratedFolderAndPivotsEverySpriteOnTheFaceCentre) {
    platform::HeadlessHarness h;
    platform::TempFolder dir("assets");
    WriteAssets(h, dir.Path(), 1, "");
    // Both scales lie in one folder and are told apart by the suffix, so the flag given to Load
    // has to pick the right pair of files.
    WriteAssets(h, dir.Path(), 2, "@2x");

    for (const bool high : {false, true}) {
        SCOPED_TRACE(high ? "scale 2" : "scale 1");
        const float scale = high ? 2.0f : 1.0f;
        std::vector<std::string> problems;
        const GameAssets assets = GameAssetLoader::Load(h.images, h.audio, dir.Path(), problems, high);
        ASSERT_TRUE(problems.empty()) << problems.front();

        ASSERT_EQ(assets.tileIcons.size(), 60u);
        // Kind 13 is the fourth card of the second row; only its animal's box is cut.
        const platform::Sprite& icon = assets.tileIcons[13];
        // At scale 1 the card's corner is (200, 76) and the picture box starts (8, 7) inside it,
        // which gives (208, 83) with a size of 48 x 50.
        EXPECT_EQ(icon.rect, (PixelRect{(2 + 66 * 3 + 8) * scale, (2 + 74 + 7) * scale, 48 * scale, 50 * scale}));
        EXPECT_EQ(icon.pivot, Vector2(0.5f, 0.5f));  // the box is centred on the face
        // Twice the pixels at twice the density keep the size in the world: 48 / 100 and 96 / 200
        // are both 0.48.
        EXPECT_EQ(icon.pixelsPerUnit, 100.0f * scale);
        EXPECT_EQ(assets.card.rect, (PixelRect{2 * scale, 446 * scale, 64 * scale, 72 * scale}));
        // The face centre lies 1 + 62 / 2 = 32 pixels below the card's top edge. Pivots count from
        // the bottom, hence the 1 minus.
        EXPECT_EQ(assets.card.pivot, Vector2(0.5f, 1.0f - 32.0f / 72.0f));
        EXPECT_EQ(assets.cardFace, (PixelRect{2 * scale, 1 * scale, 60 * scale, 62 * scale}));
        // The marker's card corner is (7, 7): the face centre is 39 pixels in.
        EXPECT_EQ(assets.selectMarker.pivot, Vector2(39.0f / 78.0f, 1.0f - 39.0f / 86.0f));
        EXPECT_EQ(assets.hintMarker.rect.x, 172 * scale);
        EXPECT_EQ(icon.texture->Width(), static_cast<int>(660 * scale));
        EXPECT_EQ(assets.card.texture, icon.texture);

        for (std::size_t k = 0; k < GameAssets::kClipNames.size(); ++k) {
            ASSERT_NE(assets.clips[k], nullptr);
            EXPECT_EQ(assets.clips[k]->GetName(), GameAssets::kClipNames[k]);
            EXPECT_NEAR(assets.clips[k]->GetLength(), 0.1, 1e-6);
        }
    }
}

// Damaged folders as a user's disk can hold them. Never an abort: a log line
// that names the file, stand-in cards when the art cannot be used as a whole,
// and a silent kind for each sound that cannot be read, nothing more.
struct DamagedFolder {
    // Serves as the printed value and, with other characters replaced, as the test's name, so no
    // two cases may share it.
    const char* what;
    // A plain function pointer, so the lambdas in the list cannot capture. It runs on a folder
    // that is already complete.
    void (*damage)(const platform::HeadlessHarness& h, const std::string& dir);
    const char* problem;          // a piece of the line that explains it
    bool standInCards;
    // Names of the clips expected to be null; a clip not listed must still load.
    std::vector<const char*> silent;
};

// gtest finds this by the type's namespace, so it has to stay beside DamagedFolder; without it a
// failure would print the raw bytes of the case.
void PrintTo(const DamagedFolder& d, std::ostream* out) { *out << d.what; }

class GameAssetLoaderDamage : public ::testing::TestWithParam<DamagedFolder> {};

TEST_P(GameAssetLoaderDamage, GivesALineAndStandInsNeverAnAbort) {
    const DamagedFolder& c = GetParam();
    platform::HeadlessHarness h;
    platform::TempFolder dir("assets");
    WriteAssets(h, dir.Path(), 1, "");
    c.damage(h, dir.Path());

    std::vector<std::string> problems;
    const GameAssets assets = GameAssetLoader::Load(h.images, h.audio, dir.Path(), problems);
    ASSERT_FALSE(problems.empty());
    bool named = false;
    for (const std::string& line : problems) named = named || line.find(c.problem) != std::string::npos;
    EXPECT_TRUE(named) << problems.front();
    EXPECT_EQ(IsStandInCard(assets), c.standInCards) << problems.front();
    EXPECT_EQ(assets.tileIcons.size(), 60u);
    for (std::size_t k = 0; k < GameAssets::kClipNames.size(); ++k) {
        const bool shouldBeSilent =
            std::find_if(c.silent.begin(), c.silent.end(), [&](const char* n) {
                return std::string(n) == GameAssets::kClipNames[k];
            }) != c.silent.end();
        // Checked both ways: a listed clip must be null, and one left out must not be, so a broken
        // sound cannot take others with it.
        EXPECT_EQ(assets.clips[k] == nullptr, shouldBeSilent) << GameAssets::kClipNames[k];
    }
    // Unusable art costs one line however much of it is affected, and each silent sound one more:
    // match and star give 2, the empty folder 1 + 10 = 11.
    EXPECT_EQ(problems.size(), (c.standInCards ? 1u : 0u) + c.silent.size());
}

// Writes the whole folder again over the good one, so the edited field is the sole difference from
// a valid layout.
void Rewrite(const platform::HeadlessHarness& h, const std::string& dir, void (*edit)(AssetJson&)) {
    AssetJson j = LayoutAt(1, "");
    edit(j);
    WriteAssets(h, dir, 1, "", j);
}

void Replace(const std::string& path, const std::string& text) {
    std::filesystem::remove(path);
    WriteText(path, text);
}

void MakeFolder(const std::string& path) {
    // The file has to go first, because a directory cannot be created under a name that a file
    // already holds.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameAssetLoaderDamage,
    ::testing::Values(
        DamagedFolder{"tiles.json field of the wrong type",
                      [](const auto& h, const auto& d) { Rewrite(h, d, [](AssetJson& j) { j.tiles["face"]["x"] = "two"; }); },
                      "tiles.json", true, {}},
        DamagedFolder{"ui.json field of the wrong type",
                      [](const auto& h, const auto& d) {
                          Rewrite(h, d, [](AssetJson& j) { j.ui["sprites"]["select_marker"]["w"] = "wide"; });
                      },
                      "ui.json", true, {}},
        DamagedFolder{"tile list that is a number",
                      [](const auto& h, const auto& d) { Rewrite(h, d, [](AssetJson& j) { j.tiles["tiles"] = 60; }); },
                      "\"tiles\" is not a list", true, {}},
        DamagedFolder{"tile entry that is a string",
                      [](const auto& h, const auto& d) { Rewrite(h, d, [](AssetJson& j) { j.tiles["tiles"][3] = "cat"; }); },
                      "tiles.json", true, {}},
        DamagedFolder{"image name of the wrong type",
                      [](const auto& h, const auto& d) { Rewrite(h, d, [](AssetJson& j) { j.ui["image"] = 7; }); },
                      "ui.json", true, {}},
        DamagedFolder{"tiles.json is a folder", [](const auto&, const auto& d) { MakeFolder(d + "/tiles.json"); },
                      "tiles.json: is a folder", true, {}},
        DamagedFolder{"tile sheet is a folder", [](const auto&, const auto& d) { MakeFolder(d + "/tiles.png"); },
                      "tiles.png: is a folder", true, {}},
        DamagedFolder{"tile sheet is not a picture", [](const auto&, const auto& d) { Replace(d + "/tiles.png", "GIF89a"); },
                      "tiles.png is not a PNG", true, {}},
        DamagedFolder{"tile sheet smaller than its rectangles",
                      [](const auto& h, const auto& d) { WritePng(h, d + "/tiles.png", 300, 200); },
                      "does not fit the 300x200 sheet", true, {}},
        DamagedFolder{"a zero-size tile",
                      [](const auto& h, const auto& d) { Rewrite(h, d, [](AssetJson& j) { j.tiles["tiles"][5]["w"] = 0; }); },
                      "tile 5 (0x72", true, {}},
        DamagedFolder{"a zero-size blank card",
                      [](const auto& h, const auto& d) { Rewrite(h, d, [](AssetJson& j) { j.tiles["blank"]["h"] = 0; }); },
                      "the blank card", true, {}},
        DamagedFolder{"a marker outside its sheet",
                      [](const auto& h, const auto& d) {
                          // 240 + 78 = 318 runs past the sheet's width of 250.
                          Rewrite(h, d, [](AssetJson& j) { j.ui["sprites"]["hint_marker"]["x"] = 240; });
                      },
                      "hint_marker", true, {}},
        DamagedFolder{"a scale of zero",
                      [](const auto& h, const auto& d) { Rewrite(h, d, [](AssetJson& j) { j.tiles["scale"] = 0; }); },
                      "\"scale\" must be above 0", true, {}},
        DamagedFolder{"one sound is not a WAV", [](const auto&, const auto& d) { Replace(d + "/lose.wav", "not a wave"); },
                      "lose sound is silent", false, {"lose"}},
        DamagedFolder{"one sound is a folder and another is missing",
                      [](const auto&, const auto& d) {
                          MakeFolder(d + "/match.wav");
                          std::filesystem::remove(d + "/star.wav");
                      },
                      "match sound is silent", false, {"match", "star"}},
        DamagedFolder{"an empty folder",
                      [](const auto&, const auto& d) {
                          // Deletes the contents but keeps the folder itself, so the loader meets
                          // an empty folder and not a missing one.
                          for (const auto& e : std::filesystem::directory_iterator(d)) std::filesystem::remove_all(e);
                      },
                      "tiles.json: No such file", true,
                      {"match", "refused", "pick", "hint", "reshuffle", "click", "win", "lose", "background", "star"}}),
    [](const ::testing::TestParamInfo<DamagedFolder>& info) {
        std::string name;
        // gtest accepts letters, digits and underscores in such names, so "a zero-size tile"
        // becomes a_zero_size_tile. The cast is needed because isalnum is undefined for negative
        // char values.
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(GameAssetLoader, PlaceholdersFollowTheSameConventions) {
    platform::HeadlessHarness h;
    const GameAssets assets = GameAssetLoader::MakePlaceholders(&h.audio);
    ASSERT_EQ(assets.tileIcons.size(), 60u);
    EXPECT_EQ(assets.card.pivot, Vector2(0.5f, 1.0f - 32.0f / 72.0f));
    EXPECT_EQ(assets.selectMarker.pivot, Vector2(39.0f / 78.0f, 1.0f - 39.0f / 86.0f));
    // Sixty different pictures.
    for (int a = 0; a < 60; ++a) {
        // Compares each pair once, 60 * 59 / 2 = 1770 in all, so two kinds that looked alike would
        // be found wherever they stand.
        for (int b = a + 1; b < 60; ++b) EXPECT_FALSE(assets.tileIcons[a] == assets.tileIcons[b]);
    }
    for (const auto* clip : assets.clips) EXPECT_NE(clip, nullptr);
    // The clip must also be found by its name in the audio device, and be the same object as the
    // one at its index in the list.
    EXPECT_EQ(h.audio.FindClip("reshuffle"), assets.clips[4]);
}
