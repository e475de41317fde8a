// Sliced pictures and repeated backdrops meet on whole pixels: drawn by the
// software renderer at window sizes that are not multiples of the reference
// size, no one-pixel line (a gap showing what is behind, or an overlap
// blending twice) runs between two pieces of one picture.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "flow/MainCanvas.h"
#include "flow/screens/InGameScript.h"
#include "flow/screens/PauseScript.h"
#include "flow/screens/WinScript.h"
#include "persistence/Settings.h"
#include "platform/headless/HeadlessHarness.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "SdlTestSupport.h"
#include "scene/GameScene.h"
#include "scene/assets/GameAssetLoader.h"

namespace pawpath::platform {
namespace {

using testing::ChannelDistance;
using testing::Offscreen;

struct Size {
    int width, height;
};

// None is a whole multiple of 1280 x 720, the interface's reference size.
constexpr Size kSizes[] = {{1366, 768},  {1200, 675},  {1024, 768}, {480, 320},  {1600, 1200},
                           {2436, 1125}, {2960, 1440}, {1440, 900}, {2560, 1080}, {800, 480}};

const Color kBehind = Color::FromBytes(20, 30, 200);

// A picture of one colour, half transparent: drawn over kBehind, a gap
// between two of its pieces shows kBehind and an overlap blends it twice,
// so every pixel of a sound picture is the same.
std::shared_ptr<Texture> FlatTexture(int w, int h) {
    PixelImage image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) image.SetPixel(x, y, Color{0.9f, 0.8f, 0.1f, 0.5f});
    }
    return std::make_shared<Texture>(std::move(image));
}

// Pixels of the frame in `box` (rounded inwards) that differ from the first
// one by more than a trace.
int OddPixels(const PixelImage& frame, float x0, float y0, float x1, float y1) {
    const int ax = static_cast<int>(std::ceil(x0)), ay = static_cast<int>(std::ceil(y0));
    const int bx = static_cast<int>(std::floor(x1)), by = static_cast<int>(std::floor(y1));
    if (bx <= ax || by <= ay) return 0;
    const Color first = frame.GetPixel(ax, ay);
    int odd = 0;
    for (int y = ay; y < by; ++y) {
        for (int x = ax; x < bx; ++x) odd += ChannelDistance(frame.GetPixel(x, y), first) > 3 ? 1 : 0;
    }
    return odd;
}

TEST(SliceSeam, NinePiecesOfOnePictureShareWholePixelEdges) {
    for (const Size size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Offscreen screen(size.width, size.height);
        Scene scene;
        scene.GetInput().SetScreenSize({static_cast<float>(size.width), static_cast<float>(size.height)});
        GameObject& canvas = scene.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>().referenceResolution = {1280, 720};
        GameObject& backing = scene.CreateObject("behind", &canvas);
        backing.AddComponent<RectTransform>().sizeDelta = {4000, 4000};
        backing.AddComponent<Image>().color = kBehind;
        // Odd sizes and an odd place, so that every cut line falls between pixels.
        GameObject& panel = scene.CreateObject("panel", &canvas);
        auto& rect = panel.AddComponent<RectTransform>();
        rect.sizeDelta = {301.3f, 97.7f};
        rect.anchoredPosition = {13.37f, -7.71f};
        Image& image = panel.AddComponent<Image>();
        image.type = Image::Type::Sliced;
        image.sprite = Sprite::Whole(FlatTexture(40, 30));
        image.sprite.border = {11, 7, 13, 9};

        const PixelImage frame = screen.Draw(scene);
        ASSERT_FALSE(frame.IsEmpty());
        const auto& items = screen.list.Images();
        ASSERT_EQ(items.size(), 10u);  // the backing and nine pieces
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        for (std::size_t i = 1; i < items.size(); ++i) {
            const ScreenQuad& q = items[i].quad;
            for (const Vector2& c : q.corners) {
                EXPECT_EQ(c.x, std::round(c.x)) << "piece " << i << " has an edge between pixels";
                EXPECT_EQ(c.y, std::round(c.y)) << "piece " << i << " has an edge between pixels";
                left = std::min(left, c.x), right = std::max(right, c.x);
                top = std::min(top, c.y), bottom = std::max(bottom, c.y);
            }
        }
        EXPECT_EQ(OddPixels(frame, left, top, right, bottom), 0) << "a gap or an overlap between pieces";
        EXPECT_LE(ChannelDistance(frame.GetPixel(static_cast<int>(left) - 1, static_cast<int>(top) + 5), kBehind), 3)
            << "the picture spills past its edge";
    }
}

// The backdrop strip is one mesh whose texture repeats; the software
// renderer draws it as one copy per repeat, and those copies meet too.
TEST(SliceSeam, RepeatedBackdropCopiesMeetWithoutALine) {
    for (const Size size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Offscreen screen(size.width, size.height);
        Scene scene;
        scene.GetInput().SetScreenSize({static_cast<float>(size.width), static_cast<float>(size.height)});
        GameObject& cam = scene.CreateObject("camera");
        cam.transform.localPosition = {0, 0, -10};
        Camera& camera = cam.AddComponent<Camera>();
        camera.orthographicSize = 5.0f;
        camera.backgroundColor = kBehind;
        auto texture = FlatTexture(16, 16);
        texture->wrapMode = WrapMode::Repeat;
        auto mesh = std::make_shared<Mesh>();
        // 7.3 repeats across and 3.7 down, over most of the view.
        mesh->vertices = {{-4.1f, 3.3f, 0}, {4.3f, 3.3f, 0}, {4.3f, -3.1f, 0}, {-4.1f, -3.1f, 0}};
        mesh->uv = {{0, 0}, {7.3f, 0}, {7.3f, 3.7f}, {0, 3.7f}};
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        GameObject& strip = scene.CreateObject("strip");
        MeshRenderer& renderer = strip.AddComponent<MeshRenderer>();
        renderer.mesh = mesh;
        renderer.material = std::make_shared<Material>();
        renderer.material->mainTexture = texture;

        const PixelImage frame = screen.Draw(scene);
        ASSERT_EQ(screen.list.Meshes().size(), 1u);
        const auto& v = screen.list.MeshVertices();
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        for (const MeshVertex& p : v) {
            left = std::min(left, p.position.x), right = std::max(right, p.position.x);
            top = std::min(top, p.position.y), bottom = std::max(bottom, p.position.y);
        }
        EXPECT_EQ(OddPixels(frame, left + 1, top + 1, right - 1, bottom - 1), 0) << "a line between two repeats";
    }
}

// One-pixel lines where two pieces of a sliced picture meet, on the real
// game's art: a column (or row) beside the cut that stands out from both its
// neighbours, which agree with each other, along most of the cut.
struct Seam {
    std::string where;
    int at;
    bool vertical;
};

bool IsLine(const PixelImage& f, int c, int along, bool vertical) {
    auto at = [&](int k) { return vertical ? f.GetPixel(k, along) : f.GetPixel(along, k); };
    const Color before = at(c - 1), here = at(c), after = at(c + 1);
    return ChannelDistance(here, before) > 10 && ChannelDistance(here, after) > 10 &&
           ChannelDistance(before, after) <= 6;
}

void FindSeams(const PixelImage& frame, const DrawList& list, const std::string& where, std::vector<Seam>& out) {
    const auto& images = list.Images();
    const int w = frame.Width(), h = frame.Height();
    for (std::size_t i = 0; i + 1 < images.size(); ++i) {
        const ImageItem& a = images[i];
        if (a.slice == ImageSlice::Whole) continue;
        const int sa = static_cast<int>(a.slice) - 1;
        // The next piece of the same picture to the right, or below.
        for (std::size_t j = i + 1; j < images.size() && j < i + 9; ++j) {
            const ImageItem& b = images[j];
            const int sb = static_cast<int>(b.slice) - 1;
            if (b.slice == ImageSlice::Whole || sb <= sa || b.texture != a.texture) break;
            const bool right = sb == sa + 1 && sb % 3 != 0;
            const bool below = sb == sa + 3;
            if (!right && !below) continue;
            const bool vertical = right;
            // The cut on screen, and the span of the shared edge without its ends.
            const float cut = vertical ? b.quad.corners[0].x : b.quad.corners[0].y;
            const float from = (vertical ? a.quad.corners[0].y : a.quad.corners[0].x) + 2.0f;
            const float to = (vertical ? a.quad.corners[3].y : a.quad.corners[1].x) - 2.0f;
            const int limit = vertical ? w : h;
            const int span = static_cast<int>(to) - static_cast<int>(from);
            if (span < 4) continue;
            for (int c = static_cast<int>(std::floor(cut)) - 1; c <= static_cast<int>(std::floor(cut)); ++c) {
                if (c < 1 || c + 1 >= limit) continue;
                int lined = 0;
                for (int k = static_cast<int>(from); k < static_cast<int>(to); ++k) {
                    if (k >= 0 && k < (vertical ? h : w)) lined += IsLine(frame, c, k, vertical) ? 1 : 0;
                }
                if (lined * 10 >= span * 6) out.push_back({where, c, vertical});
            }
        }
    }
}

TEST(SliceSeam, NoPixelLineThroughTheGamesSlicedPicturesAtTenWindowSizes) {
    for (const Size size : kSizes) {
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(name);
        Offscreen screen(size.width, size.height);
        HeadlessHarness h;
        h.screen.SetSize(size.width, size.height);
        std::vector<std::string> problems;
        GameScene game = GameScene::Build(h.scene, GameAssetLoader::Load(h.images, h.audio, PAWPATH_TEST_ASSET_DIR, problems),
                                          GameTuning{});
        ASSERT_TRUE(problems.empty()) << problems.front();
        h.StepFrame();
        Settings::SetMaxLevel(40);
        const std::vector<std::pair<std::string, std::function<void()>>> steps{
            {"level select", [] {}},
            {"hud", [&] { game.StartLevel(12); h.StepSeconds(3.0); }},
            {"pause", [&] { game.inGameScript->Pause(); }},
            {"new game question", [&] { game.pauseScript->UnPause(); game.inGameScript->New(); }},
            {"win", [&] { game.inGameScript->Cancel(); game.winScript->GameWin(); h.StepSeconds(2.0); }},
        };
        std::vector<Seam> seams;
        int pieces = 0;
        for (const auto& [where, step] : steps) {
            step();
            h.StepFrame();
            const PixelImage frame = screen.Draw(h.scene);
            ASSERT_FALSE(frame.IsEmpty());
            for (const ImageItem& item : screen.list.Images()) pieces += item.slice != ImageSlice::Whole ? 1 : 0;
            FindSeams(frame, screen.list, where, seams);
        }
        EXPECT_GT(pieces, 50) << "the screens drew too few sliced pieces to say anything";
        for (const Seam& s : seams) {
            ADD_FAILURE() << name << " " << s.where << ": a one-pixel line at " << (s.vertical ? "column " : "row ")
                          << s.at;
        }
    }
}

}  // namespace
}  // namespace pawpath::platform
