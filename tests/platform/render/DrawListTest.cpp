/*
 * Builds small scenes, turns them into draw lists and checks the pixels, order and texture
 * coordinates that come out. The world tests share a fixture whose scale of 100 pixels a unit lets
 * the expected numbers be worked out by hand; the tests of filled images and text make their own
 * canvas. Items are read from the list's typed arrays after Build, by way of the commands where
 * draw order matters. A change to a component is checked only after another Build.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Image.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/Scene.h"
#include "platform/ui/ScrollArea.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

using namespace pawpath::platform;

namespace {

// A thousandth of a pixel absorbs rounding from the camera and transform products.
void ExpectNear(Vector2 got, Vector2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

// Portrait 720 × 1280 at 100 pixels a unit, centre (360, 640).
struct WorldScene {
    // Half the view height is 6.4 units, so 1280 pixels span 12.8 units. The turn is in degrees
    // about z and rotates the view while the screen stays portrait.
    explicit WorldScene(float cameraTurn) {
        scene.GetInput().SetScreenSize({720, 1280});
        GameObject& cam = scene.CreateObject("camera");
        cam.transform.localEulerAngles = {0, 0, cameraTurn};
        cam.transform.localPosition = {0, 0, -10};
        Camera& camera = cam.AddComponent<Camera>();
        camera.orthographicSize = 6.4f;
        camera.backgroundColor = Color::FromBytes(1, 2, 3);
    }
    // The id is stored in the red channel, which reaches the sprite item unchanged, so a test can
    // tell which sprite an item came from. The position is local to the parent when there is one.
    SpriteRenderer& SpriteAt(Vector3 at, int order, float id, GameObject* parent = nullptr) {
        GameObject& o = scene.CreateObject("sprite", parent);
        o.transform.localPosition = at;
        SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
        r.sprite = Sprite::Whole(texture);
        r.sortingOrder = order;
        r.color = {id, 1, 1, 1};
        return r;
    }
    Scene scene;
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(PixelImage(100, 50));
    DrawList list;
};

}  // namespace

TEST(DrawList, SpriteLandsWhereTheQuarterTurnedCameraPutsIt) {
    WorldScene w(90.0f);
    // 100 × 50 pixels at 100 a unit: 1 × 0.5 units, centred on (2, 1).
    w.SpriteAt({2, 1, 0}, 0, 0.1f);
    w.list.Build(w.scene);
    ASSERT_EQ(w.list.Sprites().size(), 1u);
    const SpriteItem& s = w.list.Sprites()[0];
    // The camera's right is the world's +y and its up the world's -x:
    // screen = (360 + 100 y, 640 + 100 x).
    ExpectNear(s.quad.center, {460, 840}, "centre");
    // The picture's upper left corner is at world (1.5, 1.25), which gives (360 + 125, 640 + 150).
    ExpectNear(s.quad.corners[0], {485, 790}, "top-left");
    ExpectNear(s.quad.corners[1], {485, 890}, "top-right");
    ExpectNear(s.quad.corners[2], {435, 890}, "bottom-right");
    ExpectNear(s.quad.corners[3], {435, 790}, "bottom-left");
    // The size is measured along the picture's own edges, not as the box on the screen, which is
    // 50 wide and 100 high here.
    ExpectNear(s.quad.size, {100, 50}, "size");
    EXPECT_FLOAT_EQ(s.quad.angleDegrees, 90.0f);  // the picture's top edge runs down the screen
    EXPECT_FALSE(s.quad.flipVertical);
    ExpectNear(s.uv[0], {0, 0}, "uv top-left");
    ExpectNear(s.uv[2], {1, 1}, "uv bottom-right");
    EXPECT_TRUE(w.list.hasCamera);
    EXPECT_EQ(w.list.background, Color::FromBytes(1, 2, 3));
}

TEST(DrawList, PictureTurnedWithTheCameraStandsUpright) {
    WorldScene w(90.0f);
    GameObject& tile = w.scene.CreateObject("tile");
    tile.transform.localPosition = {-1, 2, 0};
    SpriteRenderer& picture = w.SpriteAt({0, 0, 0}, 0, 0.1f, &tile);
    picture.GetTransform().localEulerAngles = {0, 0, 90};  // as the portrait board turns its pictures
    w.list.Build(w.scene);
    const SpriteItem& s = w.list.Sprites().at(0);
    ExpectNear(s.quad.center, {560, 540}, "centre");
    // The local corner (-0.5, 0.25) turns to (-0.25, -0.5), which is world (-1.25, 1.5) and screen
    // (360 + 150, 640 - 125).
    ExpectNear(s.quad.corners[0], {510, 515}, "top-left");
    EXPECT_FLOAT_EQ(s.quad.angleDegrees, 0.0f);
}

TEST(DrawList, MirroredSpriteIsFlaggedSoABlitReproducesItsCorners) {
    WorldScene w(0.0f);
    w.SpriteAt({0, 0, 0}, 0, 0.1f).GetTransform().localScale = {-1, 1, 1};
    w.list.Build(w.scene);
    const ScreenQuad& q = w.list.Sprites().at(0).quad;
    // The top edge now runs from x 410 to x 310, which reads as a turn of 180 degrees. That turn
    // alone would put the top row at the bottom, so the vertical flip brings it back and leaves
    // only the left-right mirroring.
    EXPECT_TRUE(q.flipVertical);
    EXPECT_FLOAT_EQ(q.angleDegrees, 180.0f);
    ExpectNear(q.corners[0], {410, 615}, "top-left lands right");
}

TEST(DrawList, WorldSortedByOrderThenCreationAndInterfaceAfterInHierarchyOrder) {
    WorldScene w(0.0f);
    w.SpriteAt({0, 0, 0}, 3, 0.1f);
    w.SpriteAt({0, 0, 0}, 1, 0.2f);
    w.SpriteAt({0, 0, 0}, 3, 0.3f);
    // This sprite and the next two are hidden in three ways: a disabled renderer, an inactive
    // object and an inactive parent. Their order 0 would put them first if one slipped through.
    w.SpriteAt({0, 0, 0}, 0, 0.4f).enabled = false;
    w.SpriteAt({0, 0, 0}, 0, 0.5f).GetGameObject().SetActive(false);
    GameObject& hiddenParent = w.scene.CreateObject("hidden");
    w.SpriteAt({0, 0, 0}, 0, 0.6f, &hiddenParent);
    hiddenParent.SetActive(false);
    LineRenderer& line = w.scene.CreateObject("line").AddComponent<LineRenderer>();
    line.sortingOrder = 2;
    line.SetPositionCount(2);
    line.SetPosition(1, {1, 0, 0});

    // Two canvases: the one made first lies on top through its order.
    GameObject& top = w.scene.CreateObject("top");
    top.AddComponent<Canvas>().sortingOrder = 5;
    w.scene.CreateObject("a", &top).AddComponent<Image>().color = {0.9f, 1, 1, 1};
    GameObject& under = w.scene.CreateObject("under");
    under.AddComponent<Canvas>();
    GameObject& parent = w.scene.CreateObject("p", &under);
    parent.AddComponent<RectTransform>();
    parent.AddComponent<Image>().color = {0.7f, 1, 1, 1};
    GameObject& child = w.scene.CreateObject("c", &parent);
    child.AddComponent<RectTransform>();
    child.AddComponent<Image>().color = {0.8f, 1, 1, 1};
    GameObject& sibling = w.scene.CreateObject("s", &under);
    sibling.AddComponent<RectTransform>();
    Image& faded = sibling.AddComponent<Image>();
    faded.color.a = 0.0f;  // nothing to draw
    Image& off = w.scene.CreateObject("off", &under).AddComponent<Image>();
    off.enabled = false;

    w.list.Build(w.scene);
    std::vector<float> order;
    for (const DrawCommand& c : w.list.Commands()) {
        // A line has no tag, so it is written as -1; a kind not named here becomes -2, which is
        // not in the expected order and fails the test.
        switch (c.kind) {
            case DrawKind::Sprite: order.push_back(w.list.Sprites()[c.index].color.r); break;
            case DrawKind::Line: order.push_back(-1.0f); break;
            case DrawKind::Image: order.push_back(w.list.Images()[c.index].color.r); break;
            default: order.push_back(-2.0f); break;
        }
    }
    // Orders 1, 2, 3 and 3 give 0.2, the line, 0.1 and 0.3, the tie going to the sprite made
    // first. Then the lower canvas draws parent before child, and the canvas with order 5 comes
    // last although it was made first.
    EXPECT_EQ(order, (std::vector<float>{0.2f, -1.0f, 0.1f, 0.3f, 0.7f, 0.8f, 0.9f}));

    // Building again gives the same list, not a longer one.
    w.list.Build(w.scene);
    EXPECT_EQ(w.list.Commands().size(), order.size());
}

TEST(DrawList, LineIsAScreenPolylineWithWidthInPixels) {
    WorldScene w(90.0f);
    LineRenderer& line = w.scene.CreateObject("path").AddComponent<LineRenderer>();
    line.SetPositionCount(4);
    line.SetPosition(0, {0, 0, 0});
    line.SetPosition(1, {1, 0, 0});
    line.SetPosition(2, {1, 2, 0});
    line.SetPosition(3, {-1, 2, 0});
    line.startWidth = 0.1f;
    line.endWidth = 0.05f;
    w.list.Build(w.scene);
    ASSERT_EQ(w.list.Lines().size(), 1u);
    const LineItem& item = w.list.Lines()[0];
    EXPECT_FLOAT_EQ(item.startWidth, 10.0f);
    EXPECT_FLOAT_EQ(item.endWidth, 5.0f);
    ASSERT_EQ(item.pointCount, 4u);
    // A line's points are a run in one shared array, found by firstPoint and pointCount, so the
    // count is asserted before indexing. With the turned camera (1, 0) becomes (360, 640 + 100).
    const Vector2* p = &w.list.LinePoints()[item.firstPoint];
    ExpectNear(p[1], {360, 740}, "point 1");
    ExpectNear(p[3], {560, 540}, "point 3");

    line.enabled = false;
    w.list.Build(w.scene);
    EXPECT_TRUE(w.list.Lines().empty());
}

TEST(DrawList, MeshKeepsFrontFacesAndFlipsTextureRows) {
    WorldScene w(0.0f);
    auto mesh = std::make_shared<Mesh>();
    // The corners run counter-clockwise from the lower left, and v counts from the bottom.
    // Triangles 0-2-1 and 0-3-2 go clockwise as the camera sees them, which makes them front faces
    // here.
    mesh->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->triangles = {0, 2, 1, 0, 3, 2, 0, 1, 2};  // the last one faces away
    MeshRenderer& r = w.scene.CreateObject("mesh").AddComponent<MeshRenderer>();
    r.mesh = mesh;
    r.material = std::make_shared<Material>();
    r.material->mainTexture = w.texture;
    w.list.Build(w.scene);
    ASSERT_EQ(w.list.Meshes().size(), 1u);
    const MeshItem& m = w.list.Meshes()[0];
    EXPECT_EQ(m.texture, w.texture.get());
    EXPECT_EQ(m.indexCount, 6u);
    const std::vector<int> kept(w.list.MeshIndices().begin() + m.firstIndex,
                                w.list.MeshIndices().begin() + m.firstIndex + m.indexCount);
    EXPECT_EQ(kept, (std::vector<int>{0, 2, 1, 0, 3, 2}));
    // Vertex 3 is at (-0.5, 0.5), 50 pixels left of and above the screen's centre. Its v of 1
    // comes out as 0.
    const MeshVertex& corner = w.list.MeshVertices()[m.firstVertex + 3];
    ExpectNear(corner.position, {310, 590}, "upper-left vertex");
    ExpectNear(corner.uv, {0, 0}, "its texture coordinate counts from the top");
}

TEST(DrawList, FilledImageShowsOnlyItsFilledPart) {
    Scene scene;
    scene.GetInput().SetScreenSize({800, 600});
    GameObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    GameObject& bar = scene.CreateObject("bar", &canvas);
    bar.AddComponent<RectTransform>().sizeDelta = {200, 100};  // x 300–500, y 250–350
    Image& image = bar.AddComponent<Image>();
    image.sprite = Sprite::Whole(std::make_shared<Texture>(PixelImage(40, 20)));
    image.type = Image::Type::Filled;

    // Origin 0 fills from the left or the bottom, 1 from the right or the top. The source is cut
    // by the same share as the screen part, so the picture is not squeezed: the right-hand quarter
    // starts at x 450 and takes source columns 30 to 40. An amount of 1.5 counts as 1.
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        PixelRect screen;  // top-left, size
        PixelRect source;
    } cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.25f, {300, 250, 50, 100}, {0, 0, 10, 20}},
        {Image::FillMethod::Horizontal, 1, 0.25f, {450, 250, 50, 100}, {30, 0, 10, 20}},
        {Image::FillMethod::Vertical, 0, 0.5f, {300, 300, 200, 50}, {0, 10, 40, 10}},
        {Image::FillMethod::Vertical, 1, 0.25f, {300, 250, 200, 25}, {0, 0, 40, 5}},
        {Image::FillMethod::Horizontal, 0, 1.5f, {300, 250, 200, 100}, {0, 0, 40, 20}},
    };
    DrawList list;
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillAmount = c.amount;
        list.Build(scene);
        ASSERT_EQ(list.Images().size(), 1u);
        const ImageItem& item = list.Images()[0];
        SCOPED_TRACE(c.amount);
        ExpectNear(item.quad.corners[0], {c.screen.x, c.screen.y}, "top-left");
        ExpectNear(item.quad.size, {c.screen.width, c.screen.height}, "size");
        EXPECT_EQ(item.source, c.source);
    }
    image.fillAmount = 0.0f;
    list.Build(scene);
    EXPECT_TRUE(list.Images().empty());
}

// The screen is half the reference resolution in both directions, so a unit is half a pixel. The
// label becomes 200 × 1.5 × 0.5 = 150 wide and 45 high, centred on (320, 180), so it begins at
// (245, 157.5).
TEST(DrawList, TextCarriesPixelsAfterCanvasScaleAndClipOfItsScrollArea) {
    Scene scene;
    scene.GetInput().SetScreenSize({640, 360});
    GameObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>().referenceResolution = {1280, 720};
    GameObject& viewport = scene.CreateObject("viewport", &canvas);
    viewport.AddComponent<RectTransform>().sizeDelta = {400, 300};
    viewport.AddComponent<ScrollArea>();
    GameObject& label = scene.CreateObject("label", &viewport);
    RectTransform& rt = label.AddComponent<RectTransform>();
    rt.sizeDelta = {200, 60};
    label.transform.localScale = {1.5f, 1.5f, 1};
    Text& text = label.AddComponent<Text>();
    text.text = "Cấp độ 12/150";
    text.fontSize = 40;
    text.alignment = TextAnchor::MiddleCenter;
    text.color = Color::FromBytes(255, 200, 0);

    DrawList list;
    list.Build(scene);
    ASSERT_EQ(list.Texts().size(), 1u);
    const TextItem& t = list.Texts()[0];
    EXPECT_EQ(t.text, "Cấp độ 12/150");
    EXPECT_FLOAT_EQ(t.fontSize, 30.0f);  // 40 units × half a pixel × 1.5
    EXPECT_EQ(t.rect, (PixelRect{245, 157.5f, 150, 45}));
    EXPECT_EQ(t.alignment, TextAnchor::MiddleCenter);
    // The label lies wholly inside the viewport and still carries its clip: the 400 by 300 area
    // halved to 200 by 150 around the screen's centre.
    EXPECT_TRUE(t.clipped);
    EXPECT_EQ(t.clip, (PixelRect{220, 105, 200, 150}));
}
