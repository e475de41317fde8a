// The demo scene on the test backend: a tap on a tile is reported, the sound
// button walks the ten sounds in order, the back key leaves. Run with the
// generated art and with none (stand-in tiles).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/headless/HeadlessHarness.h"
#include "scene/DemoScene.h"

namespace pawpath {
namespace {

using platform::HeadlessHarness;
using platform::Vector2;

// "X,Y" from the last log line containing `what`.
Vector2 LoggedPoint(const platform::HeadlessApplicationService& app, const std::string& what) {
    Vector2 at{-1, -1};
    for (const std::string& line : app.GetLogLines()) {
        const auto pos = line.find(what);
        if (pos == std::string::npos) continue;
        int x = 0;
        int y = 0;
        if (std::sscanf(line.c_str() + pos + what.size(), " %d,%d", &x, &y) == 2) at = {static_cast<float>(x), static_cast<float>(y)};
    }
    return at;
}

class DemoSceneTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        h.screen.SetSize(1280, 720);
        DemoScene::Build(h.scene, GetParam());
        h.StepFrame();
    }
    HeadlessHarness h;
};

TEST_P(DemoSceneTest, ATapOnATileIsReportedWithItsKind) {
    const Vector2 tile = LoggedPoint(h.application, "tile 0 at");
    ASSERT_GE(tile.x, 0.0f);
    h.Tap(tile);
    EXPECT_TRUE(h.application.HasLogged("demo: tile 0 ("));
    // The next card along the row is another kind.
    h.Tap({tile.x + 70.0f, tile.y});
    EXPECT_TRUE(h.application.HasLogged("demo: tile 1 ("));
}

TEST_P(DemoSceneTest, TheSoundButtonPlaysTheTenSoundsInTurn) {
    const Vector2 button = LoggedPoint(h.application, "sound button at");
    ASSERT_GE(button.x, 0.0f);
    for (int i = 0; i < 11; ++i) h.Tap(button);
    ASSERT_EQ(h.audio.GetPlayed().size(), 11u);
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(h.audio.GetPlayed()[i].clipName, DemoScene::kSoundNames[i % 10]) << i;
    }
}

TEST_P(DemoSceneTest, TheBackKeyLeaves) {
    EXPECT_EQ(h.application.GetQuitRequests(), 0);
    h.PressBack();
    EXPECT_EQ(h.application.GetQuitRequests(), 1);
    EXPECT_TRUE(h.application.HasLogged("demo: back key pressed"));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutArt, DemoSceneTest,
                         ::testing::Values(PAWPATH_TEST_ASSET_DIR, "/nonexistent-asset-folder"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return info.index == 0 ? std::string("GeneratedArt") : std::string("StandIns");
                         });

TEST(DemoSceneArtTest, TheGeneratedSheetIsUsedWhenItIsThere) {
    HeadlessHarness h;
    DemoScene::Build(h.scene, PAWPATH_TEST_ASSET_DIR);
    EXPECT_TRUE(h.application.HasLogged("demo: 60 tiles from"));
    HeadlessHarness bare;
    DemoScene::Build(bare.scene, "/nonexistent-asset-folder");
    EXPECT_TRUE(bare.application.HasLogged("drawing stand-in tiles"));
}

}  // namespace
}  // namespace pawpath
