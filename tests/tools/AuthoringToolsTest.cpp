// The artwork tools write real PNG files through the image service: the
// gradient read back row by row, the 60 icons cut from the build's tile
// sheet and compared with it, and every bad input reported, nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "authoring/AuthoringOutput.h"
#include "authoring/CreateGradienImage.h"
#include "authoring/ToolSplitSprite.h"
#include "platform/headless/HeadlessApplicationService.h"
#include "platform/headless/HeadlessImageService.h"
#include "platform/headless/TempFolder.h"

using namespace pawpath;
using platform::Color;
using platform::PixelImage;
using platform::Vector4;

namespace {

// A file that cannot be opened gives an empty vector rather than an error, so a missing picture
// shows up later, when the caller checks what was decoded. Binary mode keeps the bytes from being
// changed by newline translation.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One run of a tool in a temporary folder of its own. The order of the members matters: `output`
// is built from the two services and so comes after them, and `folder` comes first so that it is
// destroyed last. `dataPath` is set in the constructor's body, when `output` already exists.
struct ToolRun {
    ToolRun() { application.dataPath = folder.Path(); }
    // Takes the name without its extension, relative to the data path; it may include a subfolder,
    // as in "Icons/2".
    std::optional<PixelImage> Read(const std::string& name) const {
        return images.DecodePng(ReadBytes(folder / (name + ".png")));
    }
    platform::TempFolder folder{"authoring"};
    platform::HeadlessImageService images;
    platform::HeadlessApplicationService application;
    AuthoringOutput output{images, application};
};

// Four bytes of a pixel, for readable failures.
std::vector<int> Bytes(Color c) {
    // Rounds instead of truncating, so a channel that comes back as 39.9999 still counts as 40 and
    // not 39.
    const auto b = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// A sheet with a different colour in every pixel, 60 squares of 8 in a row.
ToolSplitSprite PatternSheet() {
    ToolSplitSprite tool;
    tool.alias = PixelImage(8 * 60, 10);
    for (int y = 0; y < 10; ++y) {
        // Red and green together encode x, and blue encodes y: x = 300 gives red 44 and green 1, y
        // = 3 gives blue 60. A pixel taken from the wrong place therefore cannot match by chance.
        for (int x = 0; x < 8 * 60; ++x) tool.alias.SetPixel(x, y, Color::FromBytes(x % 256, x / 256, y * 20));
    }
    // Each entry is x, y and side, followed by a fourth number left at 0. Starting at y = 1 with a
    // side of 8 leaves one spare row below and one above in the 10-row sheet.
    for (int i = 0; i < 60; ++i) tool.listTileIconRect.push_back({8.0f * i, 1.0f, 8.0f, 0.0f});
    return tool;
}

}  // namespace

TEST(CreateGradienImage, RowsFromTheBottomReadBackFromThePng) {
    struct Case {
        int height;
        std::vector<std::vector<int>> bottomUp;  // expected bytes of each row, bottom row first
    };
    // The blend for row y is y / height, not y / (height - 1). With four rows red climbs by 200 /
    // 4 = 50 and blue falls by 160 / 4 = 40, so the last row is (150, 40, 80) and the full top
    // colour is not reached. A single row is purely the bottom colour.
    const Case cases[] = {
        {1, {{0, 40, 200, 255}}},
        {4, {{0, 40, 200, 255}, {50, 40, 160, 255}, {100, 40, 120, 255}, {150, 40, 80, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        ToolRun run;
        CreateGradienImage tool;
        tool.width = 3;
        tool.height = c.height;
        tool.bottomColor = Color::FromBytes(0, 40, 200);
        tool.topColor = Color::FromBytes(200, 40, 40);
        ASSERT_TRUE(tool.Run(run.output));
        const std::optional<PixelImage> png = run.Read("Panel");
        ASSERT_TRUE(png);
        ASSERT_EQ(png->Width(), 3);
        ASSERT_EQ(png->Height(), c.height);
        for (int y = 0; y < c.height; ++y) {
            // With height 4, the bottom row y = 0 is file row 3 and y = 3 is file row 0.
            const int row = c.height - 1 - y;  // rows in the file run top-down
            for (int x = 0; x < 3; ++x) EXPECT_EQ(Bytes(png->GetPixel(x, row)), c.bottomUp[static_cast<std::size_t>(y)]) << y;
        }
    }
}

TEST(CreateGradienImage, NoPictureOfNoSizeIsWritten) {
    ToolRun run;
    CreateGradienImage tool;
    tool.width = 4;
    // One zero side is enough to refuse the picture, even though the width is usable.
    tool.height = 0;
    EXPECT_FALSE(tool.Run(run.output));
    EXPECT_TRUE(run.application.HasLogged("gradient size 4x0"));
    EXPECT_TRUE(run.images.GetWrittenFiles().empty());
}

#ifdef PAWPATH_TEST_ASSET_DIR
TEST(ToolSplitSprite, SixtyIconsRoundTripTheGeneratedTileSheet) {
    ToolRun run;
    const std::string dir = PAWPATH_TEST_ASSET_DIR;
    // Parsing throws on an empty or malformed index, which fails the test here instead of leaving
    // an empty tile list.
    const nlohmann::json index = nlohmann::json::parse(ReadBytes(dir + "/tiles.json"));
    std::optional<PixelImage> sheet = run.images.DecodePng(ReadBytes(dir + "/" + index["image"].get<std::string>()));
    ASSERT_TRUE(sheet);
    ToolSplitSprite tool;
    tool.alias = *sheet;
    // The sheet's index counts from the top-left; the tool's list from the bottom-left.
    std::vector<std::array<int, 3>> blocks;  // x, top row, side
    for (const nlohmann::json& tile : index["tiles"]) {
        // Icons are square, so a tile that is not gives up part of its longer side: 64 by 72 would
        // give a side of 64. Because `top` is kept as it is, the rows lost are those at the tile's
        // bottom.
        const int side = std::min(tile["w"].get<int>(), tile["h"].get<int>());
        const int x = tile["x"].get<int>(), top = tile["y"].get<int>();
        blocks.push_back({x, top, side});
        // Turns the top row into the square's lowest row counted from the bottom. In a sheet 720
        // high, a square of 64 whose top is at row 72 starts at 720 - 72 - 64 = 584.
        tool.listTileIconRect.push_back({static_cast<float>(x), static_cast<float>(sheet->Height() - top - side),
                                         static_cast<float>(side), 0.0f});
    }
    // Must hold before the split, which refuses a list of another length. The order matters too:
    // icon i is compared with `blocks[i]` below.
    ASSERT_EQ(blocks.size(), 60u);
    ASSERT_TRUE(tool.Split(run.output));
    ASSERT_EQ(run.images.GetWrittenFiles().size(), 60u);
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE(i);
        const std::optional<PixelImage> icon = run.Read("Icons/" + std::to_string(i));
        ASSERT_TRUE(icon);
        const auto [x, top, side] = blocks[static_cast<std::size_t>(i)];
        ASSERT_EQ(icon->Width(), side);
        ASSERT_EQ(icon->Height(), side);
        // Differing pixels are counted, so a bad icon gives one failure with a total instead of
        // one failure per pixel.
        int differing = 0;
        for (int y = 0; y < side; ++y) {
            for (int px = 0; px < side; ++px) differing += icon->GetPixel(px, y) == sheet->GetPixel(x + px, top + y) ? 0 : 1;
        }
        EXPECT_EQ(differing, 0);
    }
}
#endif

TEST(ToolSplitSprite, RectanglesCountFromTheSheetsBottomLeft) {
    ToolRun run;
    const ToolSplitSprite tool = PatternSheet();
    ASSERT_TRUE(tool.Split(run.output));
    // Icon 2: columns 16 to 23, rows 1 to 8 from the bottom, so file rows 1 to 8.
    const std::optional<PixelImage> icon = run.Read("Icons/2");
    ASSERT_TRUE(icon);
    // Two opposite corners pin down the offset, the size and the orientation. An icon written
    // upside down would have the sheet's (16, 8) in its top-left corner.
    EXPECT_EQ(icon->GetPixel(0, 0), tool.alias.GetPixel(16, 1));
    EXPECT_EQ(icon->GetPixel(7, 7), tool.alias.GetPixel(23, 8));
}

TEST(ToolSplitSprite, EveryBadInputIsReportedAndNothingWritten) {
    struct Case {
        const char* what;
        std::vector<Vector4> change;  // replaces the first entries
        int keep;                      // entries kept of the 60
        const char* logged;
    };
    // The sheet is 480 by 10. A square of 8 at x = 473 ends at 481, and one at y = 3 ends at 11,
    // each one pixel too far. Fractions are cut toward zero before the check: a side of 0.9
    // becomes 0, and a corner of -1.5 is reported as -1, still outside.
    const Case cases[] = {
        {"short list", {}, 59, "has 59 entries; 60 are needed"},
        {"outside on the right", {{8.0f * 59 + 1, 0, 8, 0}}, 60, "rectangle 0 (473, 0, side 8) is not inside"},
        {"above the top", {{0, 3, 8, 0}}, 60, "is not inside the 480x10 sheet"},
        {"no side", {{0, 0, 0.9f, 0}}, 60, "rectangle 0 has side 0"},
        {"negative corner", {{-1.5f, 0, 8, 0}}, 60, "rectangle 0 (-1, 0, side 8) is not inside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ToolRun run;
        ToolSplitSprite tool = PatternSheet();
        tool.listTileIconRect.resize(static_cast<std::size_t>(c.keep));
        // Replacements start at the front of the list, which is why the expected messages speak of
        // rectangle 0.
        for (std::size_t i = 0; i < c.change.size(); ++i) tool.listTileIconRect[i] = c.change[i];
        EXPECT_FALSE(tool.Split(run.output));
        EXPECT_TRUE(run.application.HasLogged(c.logged));
        EXPECT_TRUE(run.images.GetWrittenFiles().empty());
        EXPECT_FALSE(std::filesystem::exists(run.folder / "Icons")) << "checked before the folder is made";
    }
}

TEST(ToolSplitSprite, AFolderThatCannotBeMadeIsReported) {
    {
        ToolRun run;
        // The parent folder does not exist either, and the tool is expected to report that rather
        // than create the whole path.
        run.application.dataPath = run.folder / "missing";
        EXPECT_FALSE(PatternSheet().Split(run.output));
        // `/` binds tighter than `+`, so the path is joined first and then appended to the
        // message.
        EXPECT_TRUE(run.application.HasLogged("cannot make the folder " + run.folder / "missing/Icons"));
        EXPECT_TRUE(run.images.GetWrittenFiles().empty());
    }
    {
        ToolRun run;
        // A plain file takes the folder's name. The temporary stream closes at the end of this
        // statement, so the file is on disk before the split starts.
        std::ofstream(run.folder / "Icons") << "in the way";
        EXPECT_FALSE(PatternSheet().Split(run.output));
        EXPECT_TRUE(run.application.HasLogged("cannot make the folder " + run.folder / "Icons"));
        EXPECT_TRUE(run.images.GetWrittenFiles().empty());
    }
}

TEST(ToolSplitSprite, RectangleListIsReadFromJson) {
    std::string error;
    // Whole numbers and fractions are both accepted, and an entry has exactly four numbers.
    const auto rects = ToolSplitSprite::ReadRects("[[1, 2, 3, 4], [5.5, 6, 7, 0]]", error);
    ASSERT_TRUE(rects) << error;
    ASSERT_EQ(rects->size(), 2u);
    EXPECT_EQ((*rects)[1], (Vector4{5.5f, 6.0f, 7.0f, 0.0f}));
    // In turn: an object instead of a list, an entry with three numbers, a string where a number
    // belongs, and text that is not JSON.
    for (const char* bad : {"{\"x\": 1}", "[[1, 2, 3]]", "[[1, 2, \"3\", 4]]", "not json"}) {
        // Cleared so that a message left by the previous input cannot pass for this one's.
        error.clear();
        EXPECT_FALSE(ToolSplitSprite::ReadRects(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}
