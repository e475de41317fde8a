// The software frame renderer draws what the DrawList describes: turned and
// mirrored sprites, textured meshes (with the software renderer's quarter-turn
// trap), repeating textures, thick lines, filled images and aligned texts.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <memory>

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PngCodec.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "SdlTestSupport.h"

namespace pawpath::platform {
namespace {

using testing::Near;
using testing::Offscreen;

const Color kRed = Color::FromBytes(230, 30, 30);
const Color kGreen = Color::FromBytes(30, 200, 40);
const Color kBlue = Color::FromBytes(30, 40, 220);
const Color kYellow = Color::FromBytes(240, 220, 20);
const Color kBackground = Color::FromBytes(10, 10, 10);

// A picture with a different colour in each quarter: red top-left, green
// top-right, blue bottom-right, yellow bottom-left (rows top to bottom).
std::shared_ptr<Texture> QuarterTexture(int size) {
    PixelImage image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool right = x >= size / 2;
            const bool bottom = y >= size / 2;
            image.SetPixel(x, y, !bottom ? (right ? kGreen : kRed) : (right ? kBlue : kYellow));
        }
    }
    auto texture = std::make_shared<Texture>(std::move(image));
    texture->filterMode = FilterMode::Point;
    return texture;
}

// 100 x 100 pixels showing 10 x 10 world units: 10 pixels a unit.
Camera& AddCamera(Scene& scene) {
    GameObject& object = scene.CreateObject("Camera");
    object.transform.localPosition = {0, 0, -10};
    auto& camera = object.AddComponent<Camera>();
    camera.orthographicSize = 5.0f;
    camera.backgroundColor = kBackground;
    return camera;
}

// Colour of the quarter whose corner is `corner`, sampled a little inside.
Color SampleNear(const PixelImage& frame, Vector2 corner, Vector2 centre) {
    const Vector2 p = Vector2::Lerp(corner, centre, 0.3f);
    return frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
}

struct TurnCase {
    float angle;
    float scaleX;
};

class SpriteTurnTest : public ::testing::TestWithParam<TurnCase> {};

// Each corner of the drawn sprite shows the colour of the picture's own
// corner that the DrawList says lands there.
TEST_P(SpriteTurnTest, CornersLandWhereTheDrawListSays) {
    Offscreen screen(100, 100);
    Scene scene;
    AddCamera(scene);
    GameObject& object = scene.CreateObject("Sprite");
    object.transform.localEulerAngles = {0, 0, GetParam().angle};
    object.transform.localScale = {GetParam().scaleX, 1, 1};
    auto& sr = object.AddComponent<SpriteRenderer>();
    sr.sprite = Sprite::Whole(QuarterTexture(40), 10.0f);  // 4 x 4 units, 40 x 40 pixels

    const PixelImage frame = screen.Draw(scene);
    ASSERT_EQ(screen.list.Sprites().size(), 1u);
    const ScreenQuad& quad = screen.list.Sprites()[0].quad;
    const Color expected[4] = {kRed, kGreen, kBlue, kYellow};  // the picture's TL, TR, BR, BL
    for (int i = 0; i < 4; ++i) {
        EXPECT_LE(testing::ChannelDistance(SampleNear(frame, quad.corners[i], quad.center), expected[i]), 8)
            << "corner " << i << " at angle " << GetParam().angle << ", scale x " << GetParam().scaleX;
    }
}

INSTANTIATE_TEST_SUITE_P(QuarterTurnsMirrorsAndSlants, SpriteTurnTest,
                         ::testing::Values(TurnCase{0, 1}, TurnCase{90, 1}, TurnCase{180, 1}, TurnCase{270, 1},
                                           TurnCase{-90, 1}, TurnCase{30, 1}, TurnCase{0, -1}, TurnCase{90, -1}));

// A square mesh whose texture coordinates are turned by `turns` quarter turns.
std::shared_ptr<Mesh> SquareMesh(int turns, float uvScale = 1.0f) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-3, 3, 0}, {3, 3, 0}, {3, -3, 0}, {-3, -3, 0}};
    // Mesh coordinates run v up: (0, 1) is the picture's top-left.
    std::vector<Vector2> corners = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        const Vector2 c = corners[static_cast<std::size_t>((i + turns) % 4)];
        mesh->uv.push_back(c * uvScale);
    }
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    mesh->RecalculateBounds();
    return mesh;
}

class MeshTurnTest : public ::testing::TestWithParam<int> {};

// The software renderer turns an axis-aligned textured quad into a blit and,
// in SDL 2.26, gets quarter-turned texture coordinates wrong that way.
TEST_P(MeshTurnTest, TurnedTextureCoordinatesAreHonoured) {
    const int turns = GetParam();
    Offscreen screen(100, 100);
    Scene scene;
    AddCamera(scene);
    GameObject& object = scene.CreateObject("Mesh");
    auto& mr = object.AddComponent<MeshRenderer>();
    mr.mesh = SquareMesh(turns);
    mr.material = std::make_shared<Material>();
    mr.material->mainTexture = QuarterTexture(40);

    const PixelImage frame = screen.Draw(scene);
    // Screen corners of the square: TL, TR, BR, BL; the picture's corner
    // shown at screen corner i is the one its coordinates name.
    const Vector2 at[4] = {{20, 20}, {80, 20}, {80, 80}, {20, 80}};
    const Color pictureCorner[4] = {kRed, kGreen, kBlue, kYellow};
    for (int i = 0; i < 4; ++i) {
        const Color expected = pictureCorner[(i + turns) % 4];
        EXPECT_LE(testing::ChannelDistance(SampleNear(frame, at[i], {50, 50}), expected), 8)
            << "screen corner " << i << " with " << turns << " quarter turns";
    }
    // Drawn as separate triangles, the square must still have no seam.
    int gaps = 0;
    for (int y = 21; y < 79; ++y) {
        for (int x = 21; x < 79; ++x) gaps += Near(frame, x, y, kBackground, 30) ? 1 : 0;
    }
    EXPECT_EQ(gaps, 0);
}

INSTANTIATE_TEST_SUITE_P(AllQuarterTurns, MeshTurnTest, ::testing::Values(0, 1, 2, 3));

// An upright rectangle is blitted on the software renderer rather than
// rasterised: mirrors, fades and see-through pixels must come out as the
// triangles would draw them.
TEST(SdlFrameRendererTest, UprightRectangleKeepsMirrorsFadesAndSeeThroughPixels) {
    struct Case {
        const char* what;
        bool mirrored;
        float tintAlpha;
        bool clearTopLeft;  // the picture's red quarter fully transparent
        Color topLeft;      // expected a little inside the square's top-left
        Color topRight;
        Color bottomRight;
    };
    const Color halfRed = Color::FromBytes(120, 20, 20);
    const Color halfGreen = Color::FromBytes(20, 105, 25);
    const Color halfBlue = Color::FromBytes(20, 25, 115);
    const Case cases[] = {
        {"plain", false, 1.0f, false, kRed, kGreen, kBlue},
        {"mirrored left to right", true, 1.0f, false, kGreen, kRed, kYellow},
        {"opaque picture faded to half", false, 0.5f, false, halfRed, halfGreen, halfBlue},
        {"transparent quarter", false, 1.0f, true, kBackground, kGreen, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Offscreen screen(100, 100);
        Scene scene;
        AddCamera(scene);
        GameObject& object = scene.CreateObject("Mesh");
        auto& mr = object.AddComponent<MeshRenderer>();
        mr.mesh = SquareMesh(0);
        if (c.mirrored) {
            for (Vector2& uv : mr.mesh->uv) uv.x = 1.0f - uv.x;
        }
        mr.material = std::make_shared<Material>();
        mr.material->color.a = c.tintAlpha;
        std::shared_ptr<Texture> picture = QuarterTexture(40);
        if (c.clearTopLeft) {
            PixelImage& pixels = picture->EditImage();
            for (int y = 0; y < 20; ++y) {
                for (int x = 0; x < 20; ++x) pixels.SetPixel(x, y, Color(0, 0, 0, 0));
            }
        }
        mr.material->mainTexture = picture;

        const PixelImage frame = screen.Draw(scene);
        EXPECT_TRUE(Near(frame, 30, 30, c.topLeft, 12));
        EXPECT_TRUE(Near(frame, 70, 30, c.topRight, 12));
        EXPECT_TRUE(Near(frame, 70, 70, c.bottomRight, 12));
    }
}

TEST(SdlFrameRendererTest, RepeatingTextureTilesInsteadOfStretchingItsEdge) {
    Offscreen screen(100, 100);
    Scene scene;
    AddCamera(scene);
    GameObject& object = scene.CreateObject("Mesh");
    auto& mr = object.AddComponent<MeshRenderer>();
    mr.mesh = SquareMesh(0, 2.0f);  // two copies across and two down
    mr.material = std::make_shared<Material>();
    mr.material->mainTexture = QuarterTexture(40);
    mr.material->mainTexture->wrapMode = WrapMode::Repeat;

    const PixelImage frame = screen.Draw(scene);
    // The square spans 20..80; each copy is 30 pixels, each quarter 15.
    EXPECT_TRUE(Near(frame, 27, 27, kRed));
    EXPECT_TRUE(Near(frame, 42, 27, kGreen));
    EXPECT_TRUE(Near(frame, 57, 27, kRed));     // the second copy starts again
    EXPECT_TRUE(Near(frame, 72, 27, kGreen));
    EXPECT_TRUE(Near(frame, 72, 72, kBlue));
    EXPECT_TRUE(Near(frame, 57, 72, kYellow));
    EXPECT_TRUE(Near(frame, 27, 57, kRed));
}

TEST(SdlFrameRendererTest, TexturedMeshLargerThanTheScreenIsDrawnWhole) {
    // SDL's software rasteriser crashed on textured triangles about a
    // thousand pixels across; such a mesh now arrives in small pieces.
    Offscreen screen(720, 1280);
    Scene scene;
    GameObject& cam = scene.CreateObject("Camera");
    cam.transform.localPosition = {0, 0, -10};
    cam.AddComponent<Camera>().orthographicSize = 5.0f;
    GameObject& object = scene.CreateObject("Mesh");
    object.transform.localScale = {3.0f, 3.0f, 1.0f};
    auto& mr = object.AddComponent<MeshRenderer>();
    mr.mesh = SquareMesh(0, 3.0f);
    mr.material = std::make_shared<Material>();
    mr.material->mainTexture = QuarterTexture(64);
    mr.material->mainTexture->wrapMode = WrapMode::Repeat;

    const PixelImage frame = screen.Draw(scene);
    // 128 pixels a unit: the square reaches far past every edge; each copy
    // of the picture is 768 pixels, centred on the screen's middle corner.
    EXPECT_TRUE(Near(frame, 300, 600, kRed));
    EXPECT_TRUE(Near(frame, 420, 600, kGreen));
    EXPECT_TRUE(Near(frame, 420, 700, kBlue));
    EXPECT_TRUE(Near(frame, 300, 700, kYellow));
}

TEST(SdlFrameRendererTest, SplitForRepeatKeepsEveryPieceInsideOneCopy) {
    auto vertex = [](float x, float y, float u, float v) {
        SDL_Vertex out;
        out.position = {x, y};
        out.tex_coord = {u, v};
        out.color = {255, 255, 255, 255};
        return out;
    };
    const std::vector<SDL_Vertex> in = {vertex(0, 0, -0.5f, 0.0f), vertex(30, 0, 2.5f, 0.0f), vertex(0, 10, -0.5f, 1.0f)};
    std::vector<SDL_Vertex> out;
    SdlFrameRenderer::SplitForRepeat(in, {0, 1, 2}, out);
    ASSERT_EQ(out.size() % 3, 0u);
    ASSERT_GT(out.size(), 3u);
    double area = 0.0;
    for (std::size_t i = 0; i < out.size(); i += 3) {
        for (std::size_t k = i; k < i + 3; ++k) {
            EXPECT_GE(out[k].tex_coord.x, -1e-4f);
            EXPECT_LE(out[k].tex_coord.x, 1.0f + 1e-4f);
        }
        const SDL_FPoint a = out[i].position, b = out[i + 1].position, c = out[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
    }
    EXPECT_NEAR(area, 150.0, 0.5);  // the pieces cover the triangle exactly once
}

TEST(SdlFrameRendererTest, ThickLineCoversItsPathAndClosesItsCorner) {
    Offscreen screen(100, 100);
    Scene scene;
    AddCamera(scene);
    GameObject& object = scene.CreateObject("Line");
    auto& line = object.AddComponent<LineRenderer>();
    line.SetPositionCount(3);
    line.SetPosition(0, {-3, 2, 0});  // screen (20, 30)
    line.SetPosition(1, {2, 2, 0});   // screen (70, 30)
    line.SetPosition(2, {2, -3, 0});  // screen (70, 80)
    line.startWidth = line.endWidth = 0.6f;  // 6 pixels
    line.color = kYellow;

    const PixelImage frame = screen.Draw(scene);
    EXPECT_TRUE(Near(frame, 40, 30, kYellow));
    EXPECT_TRUE(Near(frame, 40, 32, kYellow));
    EXPECT_TRUE(Near(frame, 70, 60, kYellow));
    EXPECT_TRUE(Near(frame, 72, 31, kYellow));  // outside both segments' ends, inside the round joint
    EXPECT_TRUE(Near(frame, 40, 38, kBackground));
    EXPECT_TRUE(Near(frame, 60, 60, kBackground));
    EXPECT_TRUE(Near(frame, 10, 30, kBackground));  // no cap past the ends
}

GameObject& AddCanvas(Scene& scene) {
    GameObject& object = scene.CreateObject("Canvas");
    object.AddComponent<Canvas>();
    return object;
}

TEST(SdlFrameRendererTest, FilledImageShowsOnlyItsFilledPart) {
    Offscreen screen(200, 100);
    Scene scene;
    AddCamera(scene);
    GameObject& canvas = AddCanvas(scene);
    GameObject& bar = scene.CreateObject("Bar", &canvas);
    bar.AddComponent<RectTransform>().Stretch();
    auto& image = bar.AddComponent<Image>();
    image.color = kRed;
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Horizontal;
    image.fillAmount = 0.25f;

    const PixelImage frame = screen.Draw(scene);
    EXPECT_TRUE(Near(frame, 10, 50, kRed));
    EXPECT_TRUE(Near(frame, 45, 50, kRed));
    EXPECT_TRUE(Near(frame, 55, 50, kBackground));
    EXPECT_TRUE(Near(frame, 150, 50, kBackground));
}

struct InkBox {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    bool Empty() const { return maxX < 0; }
    float CentreX() const { return (minX + maxX) * 0.5f; }
    float CentreY() const { return (minY + maxY) * 0.5f; }
};

InkBox FindInk(const PixelImage& frame) {
    InkBox box;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            if (testing::ChannelDistance(frame.GetPixel(x, y), kBackground) > 60) {
                box.minX = std::min(box.minX, x);
                box.maxX = std::max(box.maxX, x);
                box.minY = std::min(box.minY, y);
                box.maxY = std::max(box.maxY, y);
            }
        }
    }
    return box;
}

struct AlignCase {
    TextAnchor alignment;
    float expectX;  // where the ink's centre should be, in fractions of the 300 x 100 screen
    float expectY;
};

class TextAlignTest : public ::testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignTest, TextSitsWhereItsAlignmentPutsIt) {
    Offscreen screen(300, 100);
    Scene scene;
    AddCamera(scene);
    GameObject& canvas = AddCanvas(scene);
    GameObject& label = scene.CreateObject("Label", &canvas);
    label.AddComponent<RectTransform>().Stretch();
    auto& text = label.AddComponent<Text>();
    text.text = "Cấp độ";
    text.fontSize = 20;
    text.color = Color::White();
    text.alignment = GetParam().alignment;

    const InkBox ink = FindInk(screen.Draw(scene));
    ASSERT_FALSE(ink.Empty());
    EXPECT_NEAR(ink.CentreX() / 300.0f, GetParam().expectX, 0.12f);
    EXPECT_NEAR(ink.CentreY() / 100.0f, GetParam().expectY, 0.15f);
    EXPECT_LT(ink.maxX - ink.minX, 120);  // one short line, not stretched
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignTest,
                         ::testing::Values(AlignCase{TextAnchor::UpperLeft, 0.12f, 0.12f},
                                           AlignCase{TextAnchor::MiddleCenter, 0.5f, 0.5f},
                                           AlignCase{TextAnchor::LowerRight, 0.88f, 0.86f}));

TEST(SdlFrameRendererTest, WrappedTextBreaksAtTheRectangleWidth) {
    Offscreen screen(120, 200);
    Scene scene;
    AddCamera(scene);
    GameObject& canvas = AddCanvas(scene);
    GameObject& label = scene.CreateObject("Label", &canvas);
    label.AddComponent<RectTransform>().Stretch();
    auto& text = label.AddComponent<Text>();
    text.text = "Cấp độ một trăm năm mươi";
    text.fontSize = 18;
    text.wrap = true;

    const InkBox wrapped = FindInk(screen.Draw(scene));
    ASSERT_FALSE(wrapped.Empty());
    EXPECT_LE(wrapped.maxX, 120);
    EXPECT_GT(wrapped.maxY - wrapped.minY, 40);  // more than one line
}

TEST(SdlFrameRendererTest, CachesReuseTextsAndTexturesUntilTheyChange) {
    Offscreen screen(200, 100);
    Scene scene;
    AddCamera(scene);
    GameObject& sprite = scene.CreateObject("Sprite");
    auto& sr = sprite.AddComponent<SpriteRenderer>();
    sr.sprite = Sprite::Whole(QuarterTexture(20), 10.0f);
    GameObject& canvas = AddCanvas(scene);
    GameObject& label = scene.CreateObject("Label", &canvas);
    label.AddComponent<RectTransform>().Stretch();
    auto& text = label.AddComponent<Text>();
    text.text = "12/150";
    text.color = Color::White();

    SdlTextCache& texts = screen.renderer->GetTexts();
    SdlTextureCache& textures = screen.renderer->GetTextures();
    for (int i = 0; i < 3; ++i) screen.Draw(scene);
    EXPECT_EQ(texts.RenderCount(), 1u);
    EXPECT_EQ(textures.UploadCount(), 1u);

    text.color.a = 0.5f;  // a fade reuses the texture
    screen.Draw(scene);
    EXPECT_EQ(texts.RenderCount(), 1u);

    text.color = kRed;
    screen.Draw(scene);
    text.text = "13/150";
    screen.Draw(scene);
    EXPECT_EQ(texts.RenderCount(), 3u);

    sr.sprite.texture->EditImage().SetPixel(0, 0, kBlue);
    const PixelImage frame = screen.Draw(scene);
    EXPECT_EQ(textures.UploadCount(), 2u);
    EXPECT_TRUE(Near(frame, 90, 40, kBlue));  // the edited top-left pixel is what is drawn
}

TEST(SdlFrameRendererTest, ATurnedOffscreenSurfaceGetsFreshCopiesOfEveryTexture) {
    Offscreen screen(100, 60);
    Scene scene;
    AddCamera(scene).orthographicSize = 3.0f;  // 10 pixels a unit on the 60-pixel side
    GameObject& sprite = scene.CreateObject("Sprite");
    sprite.AddComponent<SpriteRenderer>().sprite = Sprite::Whole(QuarterTexture(20), 10.0f);
    GameObject& canvas = AddCanvas(scene);
    GameObject& label = scene.CreateObject("Label", &canvas);
    label.AddComponent<RectTransform>().Stretch();
    label.AddComponent<Text>().text = "1/150";

    screen.Draw(scene);
    // The software renderer is made anew for the new surface: the old
    // renderer's textures would be dangling there.
    screen.display->Resize(60, 100);
    const PixelImage frame = screen.Draw(scene);
    ASSERT_EQ(frame.Width(), 60);
    ASSERT_EQ(frame.Height(), 100);
    EXPECT_TRUE(Near(frame, 25, 45, kRed));
    EXPECT_TRUE(Near(frame, 35, 55, kBlue));
    EXPECT_EQ(screen.renderer->GetTextures().UploadCount(), 2u);  // once for each renderer
    EXPECT_EQ(screen.renderer->GetTexts().Count(), 1u);
}

// Pictures read from files are held once: as the renderer's copy, not also
// as decoded pixels; a new renderer decodes them again from the file.
TEST(SdlFrameRendererTest, PicturesFromFilesAreHeldOnlyAsTheRenderersCopy) {
    Offscreen screen(100, 60);
    Scene scene;
    AddCamera(scene).orthographicSize = 3.0f;
    const std::shared_ptr<Texture> file = Texture::FromPng(PngCodec::Encode(QuarterTexture(20)->GetImage()));
    ASSERT_NE(file, nullptr);
    file->filterMode = FilterMode::Point;
    scene.CreateObject("Sprite").AddComponent<SpriteRenderer>().sprite = Sprite::Whole(file, 10.0f);

    PixelImage frame = screen.Draw(scene);
    EXPECT_FALSE(file->HoldsPixels());
    EXPECT_TRUE(Near(frame, 45, 25, kRed));
    EXPECT_TRUE(Near(frame, 55, 35, kBlue));
    frame = screen.Draw(scene);  // the copy is reused, nothing decoded
    EXPECT_FALSE(file->HoldsPixels());
    EXPECT_TRUE(Near(frame, 45, 35, kYellow));

    screen.display->Resize(60, 100);
    frame = screen.Draw(scene);
    EXPECT_TRUE(Near(frame, 25, 45, kRed));
    EXPECT_TRUE(Near(frame, 35, 55, kBlue));
    EXPECT_EQ(screen.renderer->GetTextures().UploadCount(), 2u);
}

TEST(SdlFrameRendererTest, TextsUnusedForAWhileAreDropped) {
    Offscreen screen(200, 100);
    Scene scene;
    AddCamera(scene);
    GameObject& canvas = AddCanvas(scene);
    GameObject& label = scene.CreateObject("Label", &canvas);
    label.AddComponent<RectTransform>().Stretch();
    auto& text = label.AddComponent<Text>();
    // A counting timer makes a new text every second; old ones must not pile up.
    for (int second = 0; second < 20; ++second) {
        text.text = std::to_string(600 - second);
        for (int frame = 0; frame < 60; ++frame) screen.Draw(scene);
    }
    const std::size_t kept = screen.renderer->GetTexts().Count();
    EXPECT_GE(kept, 1u);
    EXPECT_LE(kept, 1u + SdlTextCache::kKeepFrames / 60 + 1);
}


// Sprites of one texture in a row go as one batch of triangles on a GPU: the
// batch shows each its own tint and part of the picture, and one of another
// texture between them keeps its place in the order.
TEST(SpriteBatch, DrawsWhatTheBlitsDraw) {
    Scene scene;
    AddCamera(scene);
    const auto quarters = QuarterTexture(20);
    const auto plain = std::make_shared<Texture>(PixelImage(20, 20, Color::White()));
    auto add = [&](Vector3 at, const std::shared_ptr<Texture>& texture, Color tint, int order) {
        GameObject& o = scene.CreateObject("sprite");
        o.transform.localPosition = at;
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sprite = Sprite(texture, {0, 0, 20, 20}, {0.5f, 0.5f}, 10.0f);  // 2 x 2 units: 20 pixels
        r.color = tint;
        r.sortingOrder = order;
    };
    add({-2, 2, 0}, quarters, Color::White(), 0);
    add({2, 2, 0}, quarters, {1, 1, 1, 0.5f}, 0);
    add({-1.5f, 1.5f, 0}, plain, kBlue, 1);  // over the first, under the next
    add({-1, 1, 0}, quarters, kGreen, 2);
    add({2, -2, 0}, quarters, kRed, 2);

    Offscreen blits(100, 100);
    const PixelImage expected = blits.Draw(scene);
    Offscreen batches(100, 100);
    batches.renderer->batchOnSoftware = true;
    const PixelImage got = batches.Draw(scene);
    ASSERT_EQ(got.Width(), expected.Width());
    int worst = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            worst = std::max(worst, testing::ChannelDistance(got.GetPixel(x, y), expected.GetPixel(x, y)));
        }
    }
    // Edges may round to the next pixel; any wrong tint or part shows far above this.
    int wrong = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            wrong += testing::ChannelDistance(got.GetPixel(x, y), expected.GetPixel(x, y)) > 24 ? 1 : 0;
        }
    }
    EXPECT_LE(wrong, 80) << "worst channel difference " << worst;
    EXPECT_TRUE(Near(got, 35, 45, Color{kGreen.r * kYellow.r, kGreen.g * kYellow.g, kGreen.b * kYellow.b, 1}, 24))
        << "the tinted sprite over the blue one, its lower-left quarter";
}

}  // namespace
}  // namespace pawpath::platform

namespace pawpath::platform {
namespace {

int InkPixels(const PixelImage& frame) {
    int count = 0;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) count += testing::ChannelDistance(frame.GetPixel(x, y), kBackground) > 60;
    }
    return count;
}

TEST(SdlFrameRendererTest, BoldTextsUseTheBoldFaceAndAreCachedApart) {
    Offscreen screen(300, 100);
    Scene scene;
    AddCamera(scene);
    GameObject& canvas = AddCanvas(scene);
    GameObject& label = scene.CreateObject("Label", &canvas);
    label.AddComponent<RectTransform>().Stretch();
    auto& text = label.AddComponent<Text>();
    text.text = "Cấp độ 150";
    text.fontSize = 24;
    text.wrap = false;
    text.color = Color::White();

    const PixelImage regular = screen.Draw(scene);
    text.bold = true;
    const PixelImage bold = screen.Draw(scene);
    const InkBox r = FindInk(regular), b = FindInk(bold);
    // The bold face is wider and heavier than the regular one at one size.
    EXPECT_GT(b.maxX - b.minX, r.maxX - r.minX + 5);
    EXPECT_GT(InkPixels(bold), InkPixels(regular) * 5 / 4);
    text.bold = false;
    screen.Draw(scene);
    EXPECT_EQ(screen.renderer->GetTexts().RenderCount(), 2u);
}

TEST(SdlFrameRendererTest, ABoldTextWithoutItsFaceFallsBackToTheRegularOne) {
    Offscreen screen(300, 100);
    const std::string folder = ::testing::TempDir() + "/pawpath-font-alone";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(testing::kTestFont, folder + "/Solo.ttf", std::filesystem::copy_options::overwrite_existing);
    SdlTextCache texts(folder + "/Solo.ttf");
    ASSERT_TRUE(texts.IsUsable());
    EXPECT_EQ(texts.GetBoldFontPath(), folder + "/Solo-Bold.ttf");
    SDL_Renderer* renderer = screen.display->GetRenderer();
    const int generation = screen.display->GetRendererGeneration();
    const auto* plain = texts.Get(renderer, generation, "Thắng", 24, Color::White(), 0, SdlTextCache::Align::Left);
    const auto* bold = texts.Get(renderer, generation, "Thắng", 24, Color::White(), 0, SdlTextCache::Align::Left, true);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->width, plain->width);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace pawpath::platform
