// The asset search: an installed program's own share folder wins over the
// build tree's, a folder without the art is passed over, and the log says
// where it looked and what it took.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AssetSearch.h"

namespace pawpath {
namespace {

namespace fs = std::filesystem;

class AssetSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::path(PAWPATH_TEST_TMP) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(root);
        fs::create_directories(root);
    }

    // A folder that holds the art (`withArt`) or only something else.
    fs::path Folder(const std::string& relative, bool withArt = true) const {
        const fs::path dir = root / relative;
        fs::create_directories(dir);
        std::ofstream(dir / (withArt ? AssetSearch::kMarker : "backdrop.png")) << "{}";
        return dir;
    }

    fs::path root;
};

struct Layout {
    const char* name;
    std::vector<const char*> artIn;    // folders below the root that hold the art
    std::vector<const char*> emptyIn;  // folders that exist without it
    const char* expected;              // the folder taken, below the root
    bool found;
};

TEST_F(AssetSearchTest, TakesTheFirstFolderThatHoldsTheArt) {
    const Layout layouts[] = {
        {"installed", {"prefix/share/pawpath"}, {}, "prefix/share/pawpath", true},
        {"install before build tree", {"prefix/share/pawpath", "build/assets", "prefix/bin/assets"}, {},
         "prefix/share/pawpath", true},
        {"beside the program", {"prefix/bin/assets", "build/assets"}, {"prefix/share/pawpath"}, "prefix/bin/assets", true},
        {"build tree only", {"build/assets"}, {"prefix/share/pawpath", "prefix/bin/assets"}, "build/assets", true},
        {"nowhere: the last folder tried", {}, {"prefix/share/pawpath"}, "build/assets", false},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        fs::remove_all(root);
        for (const char* dir : layout.artIn) Folder(dir);
        for (const char* dir : layout.emptyIn) Folder(dir, false);
        fs::create_directories(root / "prefix/bin");
        const AssetSearchResult r = AssetSearch::Find(root / "prefix/bin", root / "build/assets");
        const std::vector<fs::path> order{root / "prefix/share/pawpath", root / "prefix/bin/assets", root / "build/assets"};
        EXPECT_EQ(r.searched, order);
        EXPECT_EQ(r.folder, root / layout.expected);
        EXPECT_EQ(r.found, layout.found);
    }
}

TEST_F(AssetSearchTest, ABuildTreeProgramTriesItsAssetFolderOnce) {
    // The build puts the program beside the folder it was compiled to use.
    const fs::path art = Folder("build/assets");
    const AssetSearchResult r = AssetSearch::Find(root / "build", art);
    ASSERT_EQ(r.searched.size(), 2u);
    EXPECT_EQ(r.searched[0], root / "share/pawpath");
    EXPECT_EQ(r.folder, art);
}

TEST_F(AssetSearchTest, WithoutAProgramFolderOnlyTheBuildFolderIsTried) {
    const AssetSearchResult r = AssetSearch::Find({}, root / "build/assets");
    EXPECT_EQ(r.searched, std::vector<fs::path>{root / "build/assets"});
    EXPECT_FALSE(r.found);
    EXPECT_EQ(AssetSearch::Find({}, {}).folder, fs::path());
}

TEST_F(AssetSearchTest, LogsTheOrderAndTheFolderTaken) {
    const fs::path art = Folder("build/assets");
    const AssetSearchResult found = AssetSearch::Find(root / "prefix/bin", art);
    const std::vector<std::string> lines = found.LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "assets: looking in " + (root / "prefix/share/pawpath").string() + ", " +
                            (root / "prefix/bin/assets").string() + ", " + art.string());
    EXPECT_EQ(lines[1], "assets: using " + art.string());

    fs::remove_all(art);
    const std::vector<std::string> missing = AssetSearch::Find(root / "prefix/bin", art).LogLines();
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[1], "assets: no folder holds tiles.json; trying " + art.string());
}

TEST_F(AssetSearchTest, FindsTheRunningProgramsOwnFolder) {
    // This test program lives in the build's tests folder, whatever the
    // current folder or argv[0] say.
    const fs::path folder = AssetSearch::ProgramFolder("no/such/program");
    EXPECT_TRUE(fs::is_regular_file(folder / "install_tests")) << folder;
}

}  // namespace
}  // namespace pawpath
