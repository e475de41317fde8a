// The game drawn from its generated art, frame after frame: once every
// picture is on the renderer, a steady frame neither decodes a PNG again nor
// uploads anything, backdrop strip included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/HeadlessHarness.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PngCodec.h"
#include "scene/assets/GameAssetLoader.h"
#include "scene/GameScene.h"
#include "SdlTestSupport.h"

namespace pawpath {
namespace {

using platform::testing::Offscreen;

TEST(SteadyFrame, DecodesAndUploadsNothingOnceEveryPictureIsDrawn) {
    platform::HeadlessHarness h;
    h.screen.SetSize(320, 180);
    std::vector<std::string> problems;
    const GameAssets assets = GameAssetLoader::Load(h.images, h.audio, PAWPATH_TEST_ASSET_DIR, problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    GameScene game = GameScene::Build(h.scene, assets, GameTuning{});
    game.StartLevel(1);
    h.StepSeconds(2.0);  // the tiles' wave is in

    platform::GameObject* backdrop = h.scene.Find("Backdrop");
    ASSERT_NE(backdrop, nullptr);
    const auto* mesh = backdrop->GetComponent<platform::MeshRenderer>();
    ASSERT_TRUE(mesh != nullptr && mesh->material && mesh->material->mainTexture);
    const platform::Texture& picture = *mesh->material->mainTexture;

    Offscreen screen(320, 180);
    const std::uint64_t decodesBefore = platform::PngCodec::DecodeCount();
    screen.Draw(h.scene);
    // The first frame decodes the pictures it shows, the backdrop among them.
    EXPECT_GT(platform::PngCodec::DecodeCount(), decodesBefore);
    EXPECT_FALSE(picture.HoldsPixels());

    const std::uint64_t decodes = platform::PngCodec::DecodeCount();
    const std::uint64_t uploads = screen.renderer->GetTextures().UploadCount();
    for (int frame = 0; frame < 5; ++frame) {
        h.StepFrame();
        screen.Draw(h.scene);
    }
    EXPECT_EQ(platform::PngCodec::DecodeCount(), decodes);
    EXPECT_EQ(screen.renderer->GetTextures().UploadCount(), uploads);
    EXPECT_FALSE(picture.HoldsPixels());
}

}  // namespace
}  // namespace pawpath
