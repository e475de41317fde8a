// The loader reads the generator's folder layout: written here in miniature
// (a sheet of 60 cards, the two markers, ten short WAVs) through the same
// PNG codec the game decodes with.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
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
#include "scene/assets/GameAssetLoader.h"
#include "scene/assets/UiCatalogue.h"

using namespace pawpath;
using platform::PixelRect;
using platform::Vector2;

namespace {

// The temporary stream closes at the end of the statement, so the text is on disk before the
// function returns. Opening truncates an existing file. A failed open is not reported, so a caller
// must pass a path that can be written.
void WriteText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Encodes a plain white picture, since the tests compare rectangles and sizes rather than the
// sheet's colours. The height is called h2 because h is already the harness, whose codec does the
// encoding.
void WritePng(const platform::HeadlessHarness& h, const std::string& path, int w, int h2) {
    const std::vector<std::uint8_t> bytes = h.images.EncodePng(platform::PixelImage(w, h2, platform::Color::White()));
    // Binary mode matters where text streams translate line ends: an 0x0A byte inside the PNG
    // would grow into two bytes and spoil the file.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// A mono 16-bit WAV of `samples` silent samples at 44100 Hz.
void WriteWav(const std::string& path, std::uint32_t samples) {
    std::ofstream out(path, std::ios::binary);
    // Copies the value's bytes in the host's own order. WAV fields are little-endian, so the
    // header comes out right on a little-endian machine.
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36, then two bytes per sample. For 4410 samples that is
    // 8856.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    // Length of the format body that follows: 2 + 2 + 4 + 4 + 2 + 2 bytes. It has to change if a
    // field is added.
    u32(16);
    u16(1);
    u16(1);
    u32(44100);
    // Bytes per second: 44100 samples of one channel at 2 bytes each. It must stay in step with
    // the rate above and with the frame size and bit depth below.
    u32(88200);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) u16(0);
}

// The interface sheet of the miniature folder, at scale 1.
constexpr int kUiSheetW = 1024, kUiSheetH = 1700;

// The two layout documents, held in memory so that a test can bend a single field before
// WriteAssets puts them on disk.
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
    // The face's centre lies at (2 + 30, 1 + 31) = (32, 32) within the card, and the picture box
    // below has the same centre, (8 + 24, 7 + 25). The pivot checks depend on these two agreeing.
    tiles["face"] = {{"x", 2 * scale}, {"y", 1 * scale}, {"w", 60 * scale}, {"h", 62 * scale}};
    tiles["picture"] = {{"x", 8 * scale}, {"y", 7 * scale}, {"w", 48 * scale}, {"h", 50 * scale}};
    // The blank card takes the place of a seventh row: 2 + 74 * 6 = 446. Its lower edge, 518, sets
    // the height of the tile sheet.
    tiles["blank"] = {{"x", 2 * scale}, {"y", 446 * scale}, {"w", 64 * scale}, {"h", 72 * scale}};
    for (int k = 0; k < 60; ++k) {
        // Cards stand 66 apart across and 74 down, which leaves a gap of 2 pixels. Kind 13 is
        // column 3 of row 1, so x = 200 and y = 76 at scale 1. The first push_back turns the
        // absent key into a list.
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
    // The three markers sit side by side with 2 pixels between them: 92 + 78 + 2 = 172, then 252.
    // They end at y = 330, so the rows that start at 340 clear them.
    ui["sprites"]["select_marker"] = {{"x", 92 * scale}, {"y", 244 * scale}, {"w", 78 * scale}, {"h", 86 * scale},
                                      {"cardOffset", {{"x", 7 * scale}, {"y", 7 * scale}}}};
    ui["sprites"]["hint_marker"] = {{"x", 172 * scale}, {"y", 244 * scale}, {"w", 78 * scale}, {"h", 86 * scale},
                                    {"cardOffset", {{"x", 7 * scale}, {"y", 7 * scale}}}};
    ui["sprites"]["cursor_marker"] = {{"x", 252 * scale}, {"y", 244 * scale}, {"w", 78 * scale}, {"h", 86 * scale},
                                      {"cardOffset", {{"x", 7 * scale}, {"y", 7 * scale}}}};
    // The rest of the interface in rows below the markers, as the generator
    // writes it: sizes, borders and face centres from the catalogue.
    int x = 2, y = 340, row = 0;
    for (const UiPieceSpec& spec : UiCatalogue::All()) {
        // The markers already have a hand-written place and a cardOffset, so they must not be laid
        // out a second time.
        if (ui["sprites"].contains(spec.name)) continue;
        // Starts a new row when the piece would come closer than 2 pixels to the right edge. A
        // piece 100 wide at x = 930 would end at 1030, past 1022, so it moves to x = 2, below the
        // tallest piece of the finished row.
        if (x + spec.width > kUiSheetW - 2) {
            x = 2;
            y += row + 2;
            row = 0;
        }
        nlohmann::json e = {{"x", x * scale}, {"y", y * scale}, {"w", spec.width * scale}, {"h", spec.height * scale},
                            {"faceCentre", {{"x", spec.faceX * scale}, {"y", spec.faceY * scale}}}};
        // A piece without a border gets no "border" key at all, so the loader is also exercised on
        // entries that lack it.
        if (spec.border != std::array<int, 4>{}) {
            e["border"] = {spec.border[0] * scale, spec.border[1] * scale, spec.border[2] * scale, spec.border[3] * scale};
        }
        ui["sprites"][spec.name] = e;
        x += spec.width + 2;
        row = std::max(row, spec.height);
    }
    // The packing works in scale 1 pixels, so one check covers each scale. It is an EXPECT because
    // a fatal ASSERT can only be used in a function that returns void, and this one returns the
    // layout.
    EXPECT_LE(y + row, kUiSheetH) << "the test's interface sheet is too small for the catalogue";
    return j;
}

// Writes a complete folder from the given layout. The picture sizes depend on the scale alone, not
// on the layout, so a damaged rectangle in j really disagrees with its sheet instead of being
// followed by it.
void WriteAssets(const platform::HeadlessHarness& h, const std::string& dir, int scale, const std::string& suffix,
                 const AssetJson& j) {
    WriteText(dir + "/tiles" + suffix + ".json", j.tiles.dump());
    // 660 is the right edge of the tenth card, 2 + 66 * 9 + 64, and 518 the lower edge of the
    // blank one. The sheet therefore has no spare room on those two sides.
    WritePng(h, dir + "/tiles" + suffix + ".png", 660 * scale, 518 * scale);
    WriteText(dir + "/ui" + suffix + ".json", j.ui.dump());
    WritePng(h, dir + "/ui" + suffix + ".png", kUiSheetW * scale, kUiSheetH * scale);
    // The sounds carry no suffix, so writing a second scale into the same folder replaces them
    // with identical files. 4410 samples at 44100 Hz last 0.1 seconds, the length the loading test
    // expects.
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
    WriteAssets(h, dir.Path(), 2, "@2x");

    // Both layouts lie in the same folder, and the last argument of Load picks which becomes the
    // main sheet. Each expected pixel value is then the scale 1 value times the scale.
    for (const bool high : {false, true}) {
        SCOPED_TRACE(high ? "scale 2" : "scale 1");
        const float scale = high ? 2.0f : 1.0f;
        std::vector<std::string> problems;
        const GameAssets assets = GameAssetLoader::Load(h.images, h.audio, dir.Path(), problems, high);
        ASSERT_TRUE(problems.empty()) << problems.front();

        ASSERT_EQ(assets.tileIcons.size(), 60u);
        // Kind 13 is the fourth card of the second row; only its animal's box is cut.
        const platform::Sprite& icon = assets.tileIcons[13];
        // At scale 1 this is x = 2 + 198 + 8 = 208 and y = 2 + 74 + 7 = 83, the card's corner plus
        // the picture box's offset. At scale 2 each number doubles.
        EXPECT_EQ(icon.rect, (PixelRect{(2 + 66 * 3 + 8) * scale, (2 + 74 + 7) * scale, 48 * scale, 50 * scale}));
        EXPECT_EQ(icon.pivot, Vector2(0.5f, 0.5f));  // the box is centred on the face
        // The density grows with the sheet, so a sprite keeps its size in world units: 48 / 100
        // and 96 / 200 are both 0.48.
        EXPECT_EQ(icon.pixelsPerUnit, 100.0f * scale);
        EXPECT_EQ(assets.card.rect, (PixelRect{2 * scale, 446 * scale, 64 * scale, 72 * scale}));
        // Pivots are fractions measured from the bottom, while the layout counts pixels from the
        // top. The face centre 32 pixels down a 72 pixel card becomes 1 - 32 / 72, about 0.556.
        EXPECT_EQ(assets.card.pivot, Vector2(0.5f, 1.0f - 32.0f / 72.0f));
        EXPECT_EQ(assets.cardFace, (PixelRect{2 * scale, 1 * scale, 60 * scale, 62 * scale}));
        // The marker's card corner is (7, 7): the face centre is 39 pixels in.
        EXPECT_EQ(assets.selectMarker.pivot, Vector2(39.0f / 78.0f, 1.0f - 39.0f / 86.0f));
        EXPECT_EQ(assets.hintMarker.rect.x, 172 * scale);
        EXPECT_EQ(icon.texture->Width(), static_cast<int>(660 * scale));
        // The blank card and the icons are cut from one shared texture, not from copies of the
        // sheet.
        EXPECT_EQ(assets.card.texture, icon.texture);
        EXPECT_EQ(assets.cursorMarker.rect.x, 252 * scale);

        // Every interface piece comes from the sheet with its border in the
        // engine's order (left, bottom, right, top) and its face centre.
        ASSERT_EQ(assets.ui.size(), UiCatalogue::All().size());
        for (const UiPieceSpec& spec : UiCatalogue::All()) {
            const platform::Sprite& piece = assets.Ui(spec.name);
            EXPECT_EQ(piece.texture, assets.selectMarker.texture) << spec.name;
            EXPECT_EQ(piece.rect.width, spec.width * scale) << spec.name;
        }
        const platform::Sprite& plate = assets.Ui("plate");
        // The lower border is 30 while the other three are 28, so a swap of bottom and top in the
        // loader would show here.
        EXPECT_EQ(plate.border, (platform::Vector4{28 * scale, 30 * scale, 28 * scale, 28 * scale}));
        EXPECT_EQ(plate.pixelsPerUnit, 100.0f * scale);
        // The pressed look's label sits lower than the resting look's.
        EXPECT_EQ(assets.UiFace("button_green"), Vector2(0.5f, 1.0f - 37.0f / 84.0f));
        // With y measured upwards, lower on the screen means a smaller value.
        EXPECT_LT(assets.UiFace("button_green_pressed").y, assets.UiFace("button_green").y);
        // Asking for an unknown name gives an invalid sprite that the caller can test for.
        EXPECT_FALSE(assets.Ui("no_such_piece").IsValid());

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
    // Also the source of the test's name, so two cases must still differ once their punctuation
    // has become underscores.
    const char* what;
    // A plain function pointer, so the lambdas given for it cannot capture; they work only on the
    // harness and the folder they receive.
    void (*damage)(const platform::HeadlessHarness& h, const std::string& dir);
    const char* problem;          // a piece of the line that explains it
    // True when the whole card art is expected to be replaced, which accounts for one problem
    // line.
    bool standInCards;
    std::vector<const char*> silent;
    std::size_t interfaceLines = 0;  // lines about interface pieces
};

// GoogleTest finds this by argument lookup, so it must stay in the same namespace as the type.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const DamagedFolder& d, std::ostream* out) { *out << d.what; }

class GameAssetLoaderDamage : public ::testing::TestWithParam<DamagedFolder> {};

TEST_P(GameAssetLoaderDamage, GivesALineAndStandInsNeverAnAbort) {
    const DamagedFolder& c = GetParam();
    platform::HeadlessHarness h;
    platform::TempFolder dir("assets");
    WriteAssets(h, dir.Path(), 1, "");
    // The folder is complete and sound up to here, so what the case damages is the only cause of
    // the lines that follow.
    c.damage(h, dir.Path());

    std::vector<std::string> problems;
    const GameAssets assets = GameAssetLoader::Load(h.images, h.audio, dir.Path(), problems);
    // Stops the test at once, since the messages below call front(), which is undefined on an
    // empty list.
    ASSERT_FALSE(problems.empty());
    bool named = false;
    for (const std::string& line : problems) named = named || line.find(c.problem) != std::string::npos;
    EXPECT_TRUE(named) << problems.front();
    EXPECT_EQ(IsStandInCard(assets), c.standInCards) << problems.front();
    EXPECT_EQ(assets.tileIcons.size(), 60u);
    for (std::size_t k = 0; k < GameAssets::kClipNames.size(); ++k) {
        const bool shouldBeSilent =
            std::find_if(c.silent.begin(), c.silent.end(), [&](const char* n) {
                // Compares the text; two const char pointers compared directly would test
                // addresses.
                return std::string(n) == GameAssets::kClipNames[k];
            }) != c.silent.end();
        EXPECT_EQ(assets.clips[k] == nullptr, shouldBeSilent) << GameAssets::kClipNames[k];
    }
    // The count must be exact, so a repeated or unrelated line fails too. The empty folder gives 1
    // for the cards, 10 for the sounds and 1 for the interface, 12 in all; the case with two lost
    // sounds gives 0 + 2 + 0.
    EXPECT_EQ(problems.size(), (c.standInCards ? 1u : 0u) + c.silent.size() + c.interfaceLines);
    // Whatever broke, every interface piece is there to draw.
    for (const UiPieceSpec& spec : UiCatalogue::All()) EXPECT_TRUE(assets.Ui(spec.name).IsValid()) << spec.name;
}

// Builds a fresh layout, applies the edit and writes the whole folder again over the good one, so
// the JSON stays well formed and only the edited field is wrong.
void Rewrite(const platform::HeadlessHarness& h, const std::string& dir, void (*edit)(AssetJson&)) {
    AssetJson j = LayoutAt(1, "");
    edit(j);
    WriteAssets(h, dir, 1, "", j);
}

void Replace(const std::string& path, const std::string& text) {
    std::filesystem::remove(path);
    WriteText(path, text);
}

// The file has to go first, because a directory cannot be created where a regular file has the
// same name. The parent folder must already exist.
void MakeFolder(const std::string& path) {
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
}

// In these cases a fault in the tile files costs the cards but adds no interface line. A fault in
// a marker, or in the interface file as a whole, costs both, hence the trailing 1.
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
                      "ui.json", true, {}, 1},
        DamagedFolder{"tile list that is a number",
                      [](const auto& h, const auto& d) { Rewrite(h, d, [](AssetJson& j) { j.tiles["tiles"] = 60; }); },
                      "\"tiles\" is not a list", true, {}},
        DamagedFolder{"tile entry that is a string",
                      [](const auto& h, const auto& d) { Rewrite(h, d, [](AssetJson& j) { j.tiles["tiles"][3] = "cat"; }); },
                      "tiles.json", true, {}},
        DamagedFolder{"image name of the wrong type",
                      [](const auto& h, const auto& d) { Rewrite(h, d, [](AssetJson& j) { j.ui["image"] = 7; }); },
                      "ui.json", true, {}, 1},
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
                          // The marker is 78 wide, so from x = 1000 it would end at 1078, beyond
                          // the 1024 pixel sheet.
                          Rewrite(h, d, [](AssetJson& j) { j.ui["sprites"]["hint_marker"]["x"] = 1000; });
                      },
                      "hint_marker", true, {}, 1},
        DamagedFolder{"a scale of zero",
                      [](const auto& h, const auto& d) { Rewrite(h, d, [](AssetJson& j) { j.tiles["scale"] = 0; }); },
                      "\"scale\" must be above 0", true, {}},
        DamagedFolder{"one sound is not a WAV", [](const auto&, const auto& d) { Replace(d + "/lose.wav", "not a wave"); },
                      "lose sound is silent", false, {"lose"}},
        DamagedFolder{"one sound is a folder and another is missing",
                      [](const auto&, const auto& d) {
                          // Two different ways to lose a sound in one case: a path that exists but
                          // is no file, and a path that does not exist. Each must give its own
                          // line and leave the other eight sounds playing.
                          MakeFolder(d + "/match.wav");
                          std::filesystem::remove(d + "/star.wav");
                      },
                      "match sound is silent", false, {"match", "star"}},
        DamagedFolder{"an empty folder",
                      [](const auto&, const auto& d) {
                          // Removes the contents but keeps the folder itself, so the loader meets
                          // a valid path with nothing in it.
                          for (const auto& e : std::filesystem::directory_iterator(d)) std::filesystem::remove_all(e);
                      },
                      "tiles.json: No such file", true,
                      {"match", "refused", "pick", "hint", "reshuffle", "click", "win", "lose", "background", "star"}, 1}),
    [](const ::testing::TestParamInfo<DamagedFolder>& info) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so "tiles.json is a folder"
        // becomes tiles_json_is_a_folder. The cast is needed because isalnum is undefined for
        // negative char values.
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
        // Compares each unordered pair once, 60 * 59 / 2 = 1770 in all, because two kinds with
        // equal sprites could not be told apart on the board.
        for (int b = a + 1; b < 60; ++b) EXPECT_FALSE(assets.tileIcons[a] == assets.tileIcons[b]);
    }
    for (const auto* clip : assets.clips) EXPECT_NE(clip, nullptr);
    // Ties the name to its position: index 4 of the clip array has to be the reshuffle sound.
    EXPECT_EQ(h.audio.FindClip("reshuffle"), assets.clips[4]);
}

TEST(GameAssetLoader, StandInsCoverEveryInterfacePieceAtItsSize) {
    const GameAssets assets = GameAssetLoader::MakePlaceholders(nullptr);
    ASSERT_EQ(assets.ui.size(), UiCatalogue::All().size());
    for (const UiPieceSpec& spec : UiCatalogue::All()) {
        const platform::Sprite& piece = assets.Ui(spec.name);
        ASSERT_TRUE(piece.IsValid()) << spec.name;
        EXPECT_EQ(piece.rect.width, spec.width) << spec.name;
        EXPECT_EQ(piece.rect.height, spec.height) << spec.name;
        // The casts are required because brace initialisation refuses to narrow an int to a float.
        EXPECT_EQ(piece.border, (platform::Vector4{static_cast<float>(spec.border[0]), static_cast<float>(spec.border[1]),
                                                   static_cast<float>(spec.border[2]), static_cast<float>(spec.border[3])}))
            << spec.name;
        EXPECT_EQ(piece.texture->Width(), spec.width) << spec.name;
    }
    // A ring stand-in is an outline: filled, it would hide what it surrounds.
    const platform::Sprite& ring = assets.Ui("focus_ring");
    // Alpha must be zero at a point inside the ring and above zero near its left edge on the same
    // row.
    EXPECT_EQ(ring.texture->GetImage().GetPixel(52, 52).a, 0.0f);
    EXPECT_GT(ring.texture->GetImage().GetPixel(1, 52).a, 0.0f);
}

// One damaged entry of the interface sheet costs that piece alone: a line
// naming it, its stand-in at the sheet's scale, everything else from the sheet.
struct DamagedPiece {
    const char* what;
    const char* piece;
    // Receives only the entry of the named piece, already scaled by 2, so a case cannot disturb
    // its neighbours by accident.
    void (*damage)(nlohmann::json& entry);
    const char* problem;
};

void PrintTo(const DamagedPiece& d, std::ostream* out) { *out << d.what; }

class GameAssetLoaderPieceDamage : public ::testing::TestWithParam<DamagedPiece> {};

TEST_P(GameAssetLoaderPieceDamage, OnlyThatPieceFallsBack) {
    const DamagedPiece& c = GetParam();
    platform::HeadlessHarness h;
    platform::TempFolder dir("assets");
    AssetJson j = LayoutAt(2, "@2x");
    c.damage(j.ui["sprites"][c.piece]);
    WriteAssets(h, dir.Path(), 2, "@2x", j);

    std::vector<std::string> problems;
    const GameAssets assets = GameAssetLoader::Load(h.images, h.audio, dir.Path(), problems, true);
    ASSERT_EQ(problems.size(), 1u);
    // The trailing space ends the name, so a line about button_green_hover would not pass for one
    // about button_green.
    EXPECT_NE(problems[0].find(std::string(c.piece) + " "), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    EXPECT_FALSE(IsStandInCard(assets));

    const platform::Sprite& broken = assets.Ui(c.piece);
    // Find is dereferenced unchecked, so each case must name a piece that the catalogue holds.
    const UiPieceSpec& spec = *UiCatalogue::Find(c.piece);
    ASSERT_TRUE(broken.IsValid());
    // selectMarker stands for the real sheet here, since it is never the damaged piece. A
    // different texture shows that the broken piece came from elsewhere.
    EXPECT_NE(broken.texture, assets.selectMarker.texture);
    EXPECT_EQ(broken.rect.width, spec.width * 2);
    EXPECT_EQ(broken.pixelsPerUnit, 200.0f);
    EXPECT_EQ(broken.border.x, spec.border[0] * 2.0f);
    for (const UiPieceSpec& other : UiCatalogue::All()) {
        if (other.name != c.piece) {
            EXPECT_EQ(assets.Ui(other.name).texture, assets.selectMarker.texture) << other.name;
        }
    }
}

// The numbers are pixels of the scale 2 sheet, which is 2048 x 3400; that is why y = 5000 falls
// below it. The "missing" case keeps the key with a null value, which is reported differently from
// a key that is absent.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameAssetLoaderPieceDamage,
    ::testing::Values(
        DamagedPiece{"missing", "panel", [](nlohmann::json& e) { e = nullptr; }, "is not an object"},
        DamagedPiece{"outside the sheet", "button_green_hover", [](nlohmann::json& e) { e["y"] = 5000; }, "does not fit"},
        DamagedPiece{"zero width", "icon_undo", [](nlohmann::json& e) { e["w"] = 0; }, "does not fit"},
        DamagedPiece{"border wider than the piece", "plate", [](nlohmann::json& e) { e["border"] = {200, 0, 200, 0}; },
                     "leaves nothing"},
        DamagedPiece{"border of three numbers", "ribbon", [](nlohmann::json& e) { e["border"] = {1, 2, 3}; },
                     "not four numbers"},
        DamagedPiece{"negative border", "badge", [](nlohmann::json& e) { e["border"] = {-1, 0, 20, 0}; }, "leaves nothing"},
        DamagedPiece{"face centre off the piece", "round_red", [](nlohmann::json& e) { e["faceCentre"]["x"] = 900; },
                     "face centre"},
        DamagedPiece{"border of the wrong type", "timer_frame", [](nlohmann::json& e) { e["border"] = {"a", 0, 0, 0}; },
                     "wrong type"},
        DamagedPiece{"on a page that is not there", "panel", [](nlohmann::json& e) { e["image"] = "gone.png"; },
                     "page that cannot be read"},
        DamagedPiece{"on a page outside the folder", "plate", [](nlohmann::json& e) { e["image"] = "../ui@2x.png"; },
                     "not a file beside the sheet"},
        DamagedPiece{"on a page named by a number", "badge", [](nlohmann::json& e) { e["image"] = 1; },
                     "not a file beside the sheet"}),
    [](const ::testing::TestParamInfo<DamagedPiece>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(GameAssetLoader, APieceMissingFromTheSheetGetsItsStandIn) {
    platform::HeadlessHarness h;
    platform::TempFolder dir("assets");
    AssetJson j = LayoutAt(1, "");
    // Removes the key altogether, so the loader can notice the loss only by comparing the sheet
    // with the catalogue.
    j.ui["sprites"].erase("icon_relaxed");
    WriteAssets(h, dir.Path(), 1, "", j);
    std::vector<std::string> problems;
    const GameAssets assets = GameAssetLoader::Load(h.images, h.audio, dir.Path(), problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("icon_relaxed is missing"), std::string::npos) << problems[0];
    EXPECT_TRUE(assets.Ui("icon_relaxed").IsValid());
    EXPECT_NE(assets.Ui("icon_relaxed").texture, assets.Ui("icon_undo").texture);
}

// Pieces the first screen does not show may lie on a further page of the
// sheet: they come from that page's own picture, its denser copy hangs on
// it, and the page decoded ahead is the first screen's.
TEST(GameAssetLoader, PiecesOnAFurtherPageComeFromItsOwnPicture) {
    platform::HeadlessHarness h;
    platform::TempFolder dir("assets");
    for (const int scale : {1, 2}) {
        const std::string suffix = scale == 1 ? "" : "@2x";
        AssetJson j = LayoutAt(scale, suffix);
        for (auto& [name, entry] : j.ui["sprites"].items()) {
            // An "image" on the entry overrides the sheet's own image for that piece. The
            // rectangle stays as it was, which works because the further page is written at the
            // same size as the first.
            if (!UiCatalogue::OnFirstScreen(name)) entry["image"] = "ui" + suffix + "-1.png";
        }
        WriteAssets(h, dir.Path(), scale, suffix, j);
        WritePng(h, dir.Path() + "/ui" + suffix + "-1.png", kUiSheetW * scale, kUiSheetH * scale);
    }
    std::vector<std::string> problems;
    const GameAssets assets = GameAssetLoader::Load(h.images, h.audio, dir.Path(), problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    const platform::Texture* first = assets.Ui("level_locked").texture.get();
    const platform::Texture* further = assets.Ui("panel").texture.get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(further, nullptr);
    EXPECT_NE(first, further);
    EXPECT_EQ(assets.selectMarker.texture.get(), further) << "the board's markers are on the further page";
    for (const UiPieceSpec& spec : UiCatalogue::All()) {
        EXPECT_EQ(assets.Ui(spec.name).texture.get(), UiCatalogue::OnFirstScreen(spec.name) ? first : further)
            << spec.name;
    }
    // Each page must find its own copy at twice its width; the check after the loop makes sure
    // that the two do not share one.
    for (const platform::Texture* page : {first, further}) {
        ASSERT_NE(page->Denser(), nullptr);
        EXPECT_EQ(page->Denser()->Width(), 2 * page->Width());
    }
    EXPECT_NE(first->Denser(), further->Denser());
    EXPECT_EQ(GameAssetLoader::InterfaceSheetFor(assets, {1280, 720}).get(), first);
    EXPECT_EQ(GameAssetLoader::InterfaceSheetFor(assets, {3840, 2160}).get(), first->Denser());
}

// The denser copies hang on their sheets for the renderer: tiles at 2x and
// 3x, the interface at 2x. A copy whose layout is not the sheet's scaled is
// left out with a line, and the copies below it still serve; a missing one
// is no problem at all.
TEST(GameAssetLoader, DenserCopiesHangOnTheirSheetsOnlyWhenTheirLayoutMatches) {
    platform::HeadlessHarness h;
    platform::TempFolder dir("assets");
    WriteAssets(h, dir.Path(), 1, "");
    WriteAssets(h, dir.Path(), 2, "@2x");
    WriteAssets(h, dir.Path(), 3, "@3x");
    {
        std::vector<std::string> problems;
        const GameAssets assets = GameAssetLoader::Load(h.images, h.audio, dir.Path(), problems);
        ASSERT_TRUE(problems.empty()) << problems.front();
        const platform::Texture& tiles = *assets.card.texture;
        // Has to come before the first call of Denser(), which fills the field this line expects
        // to be empty.
        EXPECT_EQ(tiles.denser, nullptr) << "a copy is read only once it is asked for";
        ASSERT_NE(tiles.Denser(), nullptr);
        EXPECT_EQ(tiles.denserScale, 2.0f);
        EXPECT_EQ(tiles.Denser()->Width(), 2 * tiles.Width());
        ASSERT_NE(tiles.Denser()->Denser(), nullptr);
        // The scale is relative to the sheet the copy hangs on, not to the first one: 3x over 2x
        // is 1.5.
        EXPECT_EQ(tiles.Denser()->denserScale, 1.5f);
        EXPECT_EQ(tiles.Denser()->Denser()->Width(), 3 * tiles.Width());
        const platform::Texture& ui = *assets.Ui("button_blue").texture;
        ASSERT_NE(ui.Denser(), nullptr);
        EXPECT_EQ(ui.denserScale, 2.0f);
        EXPECT_EQ(ui.Denser()->Denser(), nullptr) << "the interface has no 3x copy";
        // The copy decoded ahead is the one the screen will draw.
        struct Case {
            platform::Vector2 screen;
            const platform::Texture* sheet;
        };
        // The change comes between 1920 x 1080, still served by the plain sheet, and 2560 x 1440,
        // which takes the 2x copy. The upright 720 x 1280 screen gets the same sheet as its
        // landscape twin.
        for (const Case& c : {Case{{1280, 720}, &ui}, Case{{1920, 1080}, &ui}, Case{{720, 1280}, &ui},
                              Case{{2560, 1440}, ui.Denser()}, Case{{3840, 2160}, ui.Denser()}}) {
            EXPECT_EQ(GameAssetLoader::InterfaceSheetFor(assets, c.screen).get(), c.sheet) << c.screen.x;
        }
    }
    EXPECT_EQ(GameAssetLoader::InterfaceSheetFor(GameAssetLoader::MakePlaceholders(nullptr), {1280, 720}), nullptr)
        << "stand-ins are in memory already";
    // One card of the 3x sheet a pixel off, and no 2x interface sheet.
    AssetJson off = LayoutAt(3, "@3x");
    // Card 7 starts at (2 + 66 * 7) * 3 = 1392, so it becomes 1393, which is no longer three times
    // the 464 of the base sheet.
    off.tiles["tiles"][7]["x"] = off.tiles["tiles"][7]["x"].get<int>() + 1;
    WriteText(dir.Path() + "/tiles@3x.json", off.tiles.dump());
    // Only the layout is removed and the picture stays. The copy then counts as absent, which adds
    // no line, so the single problem below belongs to the 3x tiles.
    std::filesystem::remove(dir.Path() + "/ui@2x.json");
    std::vector<std::string> problems;
    const GameAssets assets = GameAssetLoader::Load(h.images, h.audio, dir.Path(), problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("tiles@3x"), std::string::npos) << problems[0];
    ASSERT_NE(assets.card.texture->Denser(), nullptr);
    // The chain ends at 2x: the rejected 3x copy is gone, while the sound one before it still
    // hangs on the base sheet.
    EXPECT_EQ(assets.card.texture->Denser()->Denser(), nullptr);
    EXPECT_EQ(assets.Ui("button_blue").texture->Denser(), nullptr);
}

// Each ad animal comes from the picture file its entry names, so an ad
// decodes only the one it shows; an entry whose file is missing, or whose
// name reaches out of the art folder, is left out rather than read.
TEST(GameAssetLoader, AdAnimalsComeFromTheirOwnFilesInsideTheFolder) {
    platform::HeadlessHarness h;
    platform::TempFolder dir("assets");
    WriteAssets(h, dir.Path(), 1, "");
    WritePng(h, dir / "ad_animal_3.png", 136, 128);
    WritePng(h, dir / "ad_animal_7.png", 140, 130);
    std::filesystem::create_directory(dir / "inner");
    // This picture really exists and fits its entry, so the entry that names it can be left out
    // only because of the subfolder in its path.
    WritePng(h, dir / "inner/outside.png", 136, 128);
    // Only the first two entries can be used. "gone" names no existing file, "reaching" and
    // "climbing" leave the art folder's own level, and "too large" asks for 137 pixels of a
    // picture 136 wide.
    WriteText(dir / "ad_animals.json", R"({"sprites": {
        "animal_3": {"image": "ad_animal_3.png", "x": 0, "y": 0, "w": 136, "h": 128},
        "animal_7": {"image": "ad_animal_7.png", "x": 0, "y": 0, "w": 140, "h": 130},
        "gone": {"image": "ad_animal_9.png", "x": 0, "y": 0, "w": 136, "h": 128},
        "reaching": {"image": "inner/outside.png", "x": 0, "y": 0, "w": 136, "h": 128},
        "climbing": {"image": "../ad_animal_3.png", "x": 0, "y": 0, "w": 136, "h": 128},
        "too large": {"image": "ad_animal_3.png", "x": 0, "y": 0, "w": 137, "h": 128}}})");
    std::vector<std::string> problems;
    const GameAssets assets = GameAssetLoader::Load(h.images, h.audio, dir.Path(), problems);
    ASSERT_EQ(assets.adPictures.size(), 2u);
    EXPECT_NE(assets.adPictures[0].texture, assets.adPictures[1].texture);
    // The different widths identify the pictures and fix their order: the JSON library keeps
    // object keys sorted by default, so animal_3 comes before animal_7.
    EXPECT_EQ(assets.adPictures[0].texture->Width(), 136);
    EXPECT_EQ(assets.adPictures[1].texture->Width(), 140);
    EXPECT_EQ(assets.adPictures[1].rect, (PixelRect{0, 0, 140, 130}));
}
