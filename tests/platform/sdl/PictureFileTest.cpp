// Pictures read from their files only when first drawn, straight into the
// software renderer's texture: the same pixels as a picture made in memory,
// nothing drawn (and a line in the log) for a file that has gone or changed
// since the start, and nothing decoded for what a screen's cover hides.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/PngCodec.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/FileBytes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "SdlTestSupport.h"

namespace pawpath::platform {
namespace {

using testing::Near;
using testing::Offscreen;

const Color kBackground = Color::FromBytes(10, 10, 10);
const Color kCover = Color::FromBytes(20, 30, 60);

// Left half opaque red, right half half-transparent green: both the colour
// order and the alpha must come through the decode.
PixelImage TwoHalves(int w, int h) {
    PixelImage image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            image.SetPixel(x, y, x < w / 2 ? Color::FromBytes(230, 30, 30) : Color::FromBytes(30, 200, 40, 128));
        }
    }
    return image;
}

// A folder of its own with one PNG in it, removed afterwards.
struct PictureFile {
    std::filesystem::path folder;
    std::string path;
    explicit PictureFile(const PixelImage& image) {
        folder = std::filesystem::temp_directory_path() /
                 ("pawpath-picture-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        path = (folder / "sheet.png").string();
        EXPECT_TRUE(PngCodec::WriteFile(image, path));
    }
    ~PictureFile() { std::filesystem::remove_all(folder); }
    std::shared_ptr<Texture> Load() const {
        std::string why;
        const auto bytes = FileBytes::Read(path, why);
        EXPECT_TRUE(bytes) << why;
        auto texture = bytes ? Texture::FromPngFile(path, *bytes, &why) : nullptr;
        if (texture) texture->filterMode = FilterMode::Point;
        return texture;
    }
};

// The log lines pictures report while a test runs.
struct CapturedLog {
    std::vector<std::string> lines;
    CapturedLog() {
        Texture::SetProblemLog([this](const std::string& line) { lines.push_back(line); });
    }
    ~CapturedLog() { Texture::SetProblemLog({}); }
};

// 100 x 60 pixels showing 10 x 6 world units, a 20 x 20 sprite in the middle.
void AddScene(Scene& scene, const std::shared_ptr<Texture>& picture) {
    GameObject& camera = scene.CreateObject("Camera");
    camera.transform.localPosition = {0, 0, -10};
    auto& c = camera.AddComponent<Camera>();
    c.orthographicSize = 3.0f;
    c.backgroundColor = kBackground;
    scene.CreateObject("Sprite").AddComponent<SpriteRenderer>().sprite = Sprite::Whole(picture, 10.0f);
}

TEST(PictureFile, DrawnFromTheFileAsTheSamePicturesMadeInMemory) {
    const PictureFile file(TwoHalves(20, 20));
    const std::shared_ptr<Texture> fromFile = file.Load();
    ASSERT_NE(fromFile, nullptr);
    auto inMemory = std::make_shared<Texture>(TwoHalves(20, 20));
    inMemory->filterMode = FilterMode::Point;

    Offscreen screen(100, 60);
    Scene a;
    AddScene(a, fromFile);
    const std::uint64_t decodes = PngCodec::DecodeCount();
    const PixelImage drawn = screen.Draw(a);
    EXPECT_EQ(PngCodec::DecodeCount() - decodes, 1u);
    EXPECT_FALSE(fromFile->HoldsPixels());
    Scene b;
    AddScene(b, inMemory);
    const PixelImage expected = screen.Draw(b);
    ASSERT_EQ(drawn.ByteSize(), expected.ByteSize());
    EXPECT_TRUE(std::equal(drawn.Data(), drawn.Data() + drawn.ByteSize(), expected.Data()));
    EXPECT_TRUE(Near(drawn, 45, 30, Color::FromBytes(230, 30, 30)));
    EXPECT_FALSE(Near(drawn, 55, 30, Color::FromBytes(30, 200, 40)));  // blended half over the background

    // Game code that reads the pixels afterwards gets them from the file too.
    EXPECT_EQ(fromFile->GetImage().GetPixel(2, 2), Color::FromBytes(230, 30, 30));
}

// The interface sheet starts decoding while the scene is still being built;
// the first frame takes the result as if it had decoded the picture itself.
TEST(PictureFile, DecodedAheadIsDrawnAsIfTheFrameHadDecodedIt) {
    const PictureFile file(TwoHalves(20, 20));
    const std::shared_ptr<Texture> picture = file.Load();
    ASSERT_NE(picture, nullptr);
    Offscreen screen(100, 60);
    SdlTextureCache& cache = screen.renderer->GetTextures();
    const std::uint64_t decodes = PngCodec::DecodeCount();
    cache.DecodeAhead(screen.display->GetRenderer(), screen.display->GetRendererGeneration(), {picture});
    // One nobody else holds while its decode runs is kept alive until it is taken.
    cache.DecodeAhead(screen.display->GetRenderer(), screen.display->GetRendererGeneration(), {file.Load()});

    Scene scene;
    AddScene(scene, picture);
    PixelImage frame = screen.Draw(scene);
    EXPECT_TRUE(Near(frame, 45, 30, Color::FromBytes(230, 30, 30), 0));
    EXPECT_EQ(PngCodec::DecodeCount() - decodes, 2u);
    EXPECT_EQ(cache.UploadCount(), 2u);
    EXPECT_FALSE(picture->HoldsPixels());
    frame = screen.Draw(scene);
    EXPECT_TRUE(Near(frame, 45, 30, Color::FromBytes(230, 30, 30), 0));
    EXPECT_EQ(PngCodec::DecodeCount() - decodes, 2u);

    // Left pending when the renderer goes: waited for, not written into freed memory.
    Offscreen other(100, 60);
    other.renderer->GetTextures().DecodeAhead(other.display->GetRenderer(), other.display->GetRendererGeneration(),
                                              {file.Load()});
}

// A file removed, or replaced by another picture, between the start and the
// first frame that shows it.
TEST(PictureFile, AFileGoneOrChangedSinceTheStartIsDrawnAsNothingAndToldOnce) {
    struct Case {
        const char* name;
        bool replace;  // by a picture of another size; otherwise removed
    };
    for (const Case& c : {Case{"removed", false}, Case{"replaced", true}}) {
        SCOPED_TRACE(c.name);
        const PictureFile file(TwoHalves(20, 20));
        const std::shared_ptr<Texture> picture = file.Load();
        ASSERT_NE(picture, nullptr);
        if (c.replace) {
            ASSERT_TRUE(PngCodec::WriteFile(TwoHalves(8, 8), file.path));
        } else {
            std::filesystem::remove(file.path);
        }
        CapturedLog log;
        Offscreen screen(100, 60);
        Scene scene;
        AddScene(scene, picture);
        PixelImage frame = screen.Draw(scene);
        EXPECT_TRUE(Near(frame, 45, 30, kBackground, 0));
        EXPECT_TRUE(Near(frame, 55, 30, kBackground, 0));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(file.path), std::string::npos) << log.lines[0];

        // Not tried again at every frame.
        const std::uint64_t decodes = PngCodec::DecodeCount();
        frame = screen.Draw(scene);
        EXPECT_TRUE(Near(frame, 45, 30, kBackground, 0));
        EXPECT_EQ(PngCodec::DecodeCount(), decodes);
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

TEST(PictureFile, GameCodeReadingAGoneFileGetsAClearPictureOfItsSize) {
    const PictureFile file(TwoHalves(12, 6));
    const std::shared_ptr<Texture> picture = file.Load();
    ASSERT_NE(picture, nullptr);
    std::filesystem::remove(file.path);
    CapturedLog log;
    const PixelImage& image = picture->GetImage();
    EXPECT_EQ(image.Width(), 12);
    EXPECT_EQ(image.Height(), 6);
    EXPECT_EQ(image.GetPixel(2, 2), Color::Clear());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(file.path), std::string::npos) << log.lines[0];
}

// Under the level select's opaque cover the board and the backdrop do not
// show: their pictures are not decoded until the cover goes, and the frame
// after that shows them as a full redraw would.
TEST(PictureFile, WhatAnOpaqueCoverHidesIsNeitherDecodedNorLeftOutOnceItGoes) {
    const PictureFile file(TwoHalves(20, 20));
    const std::shared_ptr<Texture> picture = file.Load();
    ASSERT_NE(picture, nullptr);
    Offscreen screen(100, 60);
    Scene scene;
    AddScene(scene, picture);
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& cover = scene.CreateObject("Cover", &canvas);
    cover.AddComponent<RectTransform>().Stretch();
    cover.AddComponent<Image>().color = kCover;

    SDL_Renderer* renderer = screen.display->GetRenderer();
    const int generation = screen.display->GetRendererGeneration();
    const Vector2 size{100, 60};
    const std::uint64_t decodes = PngCodec::DecodeCount();
    screen.list.Build(scene, size);
    screen.renderer->DrawOverStill(renderer, generation, screen.list, 0);
    // Drawn again as the window loop does, the sprite standing still under it.
    screen.list.Build(scene, size);
    screen.renderer->DrawOverStill(renderer, generation, screen.list, 1);
    PixelImage frame = screen.display->ReadPixels().value_or(PixelImage());
    EXPECT_TRUE(Near(frame, 45, 30, kCover, 0));
    EXPECT_TRUE(Near(frame, 5, 5, kCover, 0));
    EXPECT_EQ(PngCodec::DecodeCount(), decodes);
    EXPECT_EQ(screen.renderer->GetTextures().UploadCount(), 0u);

    cover.SetActive(false);
    screen.list.Build(scene, size);
    screen.renderer->DrawOverStill(renderer, generation, screen.list, 1);
    frame = screen.display->ReadPixels().value_or(PixelImage());
    EXPECT_TRUE(Near(frame, 45, 30, Color::FromBytes(230, 30, 30), 0));
    EXPECT_TRUE(Near(frame, 5, 5, kBackground, 0));

    // A cover that lets anything through, or leaves an edge bare, hides nothing.
    struct Case {
        Color colour;
        Vector2 sizeDelta;
    };
    for (const Case& c : {Case{Color::FromBytes(20, 30, 60, 254), {0, 0}}, Case{kCover, {-1, 0}}}) {
        Offscreen other(100, 60);
        cover.SetActive(true);
        cover.GetComponent<Image>()->color = c.colour;
        cover.GetComponent<RectTransform>()->sizeDelta = c.sizeDelta;
        other.Draw(scene);
        EXPECT_EQ(other.renderer->GetTextures().UploadCount(), 1u);
    }
}

}  // namespace
}  // namespace pawpath::platform
