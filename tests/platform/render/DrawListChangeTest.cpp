// A draw list kept from frame to frame reuses what did not change; these
// tests change one thing between two builds and hold the kept list to a list
// made from nothing, so a stale record shows up as a difference.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace pawpath::platform;

namespace {

// 800 × 600 at 100 pixels a unit: the world origin is pixel (400, 300).
struct Board {
    // Member initialisers run before this body, so the texture already exists when the sprites are
    // cut from it. An orthographic size of 3 is half the view's height: 600 pixels cover 6 units.
    // The tile hangs under rowA with picture below it, while other hangs under rowB.
    Board() {
        scene.GetInput().SetScreenSize({800, 600});
        GameObject& cam = scene.CreateObject("camera");
        cam.transform.localPosition = {0, 0, -10};
        camera = &cam.AddComponent<Camera>();
        camera->orthographicSize = 3.0f;
        rowA = &scene.CreateObject("rowA");
        rowB = &scene.CreateObject("rowB");
        rowB->transform.localPosition = {0, -2, 0};
        tile = &scene.CreateObject("tile", rowA);
        tile->transform.localPosition = {1, 1, 0};
        card = &tile->AddComponent<SpriteRenderer>();
        card->sprite = Sprite::Whole(texture);  // 0.5 × 0.5 units
        picture = &scene.CreateObject("picture", tile).AddComponent<SpriteRenderer>();
        picture->sprite = Sprite::Whole(texture);
        // The explicit orders 1 and 2 put picture after card and other last, which fixes the draw
        // order the tests index into.
        picture->sortingOrder = 1;
        other = &scene.CreateObject("other", rowB).AddComponent<SpriteRenderer>();
        other->sprite = Sprite::Whole(texture);
        other->sortingOrder = 2;
    }

    Scene scene;
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(PixelImage(50, 50));
    Camera* camera = nullptr;
    GameObject* rowA = nullptr;
    GameObject* rowB = nullptr;
    GameObject* tile = nullptr;
    SpriteRenderer* card = nullptr;
    SpriteRenderer* picture = nullptr;
    SpriteRenderer* other = nullptr;
};

// Walks both lists in draw order and compares what each command points at. Equality is exact
// because both lists are computed from the same scene state. A fatal assertion leaves only this
// helper, so a caller's loop goes on to its next case.
void ExpectSameSprites(const DrawList& kept, const DrawList& fresh) {
    ASSERT_EQ(kept.Commands().size(), fresh.Commands().size());
    for (std::size_t i = 0; i < kept.Commands().size(); ++i) {
        const DrawCommand& a = kept.Commands()[i];
        const DrawCommand& b = fresh.Commands()[i];
        ASSERT_EQ(a.kind, b.kind) << "command " << i;
        ASSERT_EQ(a.kind, DrawKind::Sprite);
        // Each command is followed through its own list's index, so a kept list may store its
        // sprites in other slots and still pass.
        const SpriteItem& x = kept.Sprites()[a.index];
        const SpriteItem& y = fresh.Sprites()[b.index];
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(x.quad.corners[k], y.quad.corners[k]) << "command " << i << " corner " << k;
            EXPECT_EQ(x.uv[k], y.uv[k]) << "command " << i << " uv " << k;
        }
        EXPECT_EQ(x.color, y.color) << "command " << i;
        EXPECT_EQ(x.source, y.source) << "command " << i;
        EXPECT_EQ(x.texture, y.texture) << "command " << i;
    }
}

}  // namespace

// The cases touch different inputs of the result: an object's own transform, its ancestors,
// visibility, sprite data, sorting, the texture, the camera and the screen size.
TEST(DrawListChanges, KeptListMatchesAFreshOneAfterEveryKindOfChange) {
    struct Case {
        std::string what;
        std::function<void(Board&)> change;
    } cases[] = {
        {"object moved", [](Board& b) { b.tile->transform.localPosition.x += 0.25f; }},
        {"parent moved", [](Board& b) { b.rowA->transform.localPosition.y -= 1.0f; }},
        {"parent turned", [](Board& b) { b.rowA->transform.localEulerAngles.z = 90.0f; }},
        {"parent scaled", [](Board& b) { b.rowA->transform.localScale = {2, 2, 1}; }},
        {"moved under another parent", [](Board& b) { b.tile->SetParent(b.rowB, false); }},
        {"parent hidden", [](Board& b) { b.rowA->SetActive(false); }},
        {"renderer disabled", [](Board& b) { b.picture->enabled = false; }},
        {"colour faded out", [](Board& b) { b.card->color.a = 0.0f; }},
        {"tinted", [](Board& b) { b.card->color = {1, 0, 0, 1}; }},
        {"other picture cut", [](Board& b) { b.picture->sprite.rect = {0, 0, 25, 50}; }},
        {"pivot moved", [](Board& b) { b.card->sprite.pivot = {0, 0}; }},
        {"sorting order swapped", [](Board& b) { b.card->sortingOrder = 5; }},
        {"texture resized", [](Board& b) { b.texture->SetImage(std::make_shared<PixelImage>(100, 100)); }},
        {"camera moved", [](Board& b) { b.camera->GetTransform().localPosition.x = 1.0f; }},
        {"camera zoomed", [](Board& b) { b.camera->orthographicSize = 1.5f; }},
        {"screen turned", [](Board& b) { b.scene.GetInput().SetScreenSize({600, 800}); }},
    };
    // A new Board per case keeps the changes from piling up. In "camera zoomed", halving the size
    // to 1.5 gives 200 pixels a unit, so the card's centre goes from (500, 200) to (600, 100); a
    // record reused from the first build would still say (500, 200).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board b;
        DrawList kept;
        // This build gives the kept list something to reuse; without it the second build would
        // start from nothing, just like the fresh one.
        kept.Build(b.scene);
        c.change(b);
        kept.Build(b.scene);
        DrawList fresh;
        fresh.Build(b.scene);
        ExpectSameSprites(kept, fresh);
    }
}

// Checks absolute pixels rather than one list against another, so an error shared by kept and
// fresh lists would show here. One list is carried through all the steps.
TEST(DrawListChanges, MovedReparentedAndHiddenObjectsShowInTheVeryNextFrame) {
    Board b;
    DrawList list;
    list.Build(b.scene);
    ASSERT_EQ(list.Sprites().size(), 3u);
    // The card of the tile at (1, 1) spans x 475-525, y 175-225.
    EXPECT_EQ(list.Sprites()[list.Commands()[0].index].quad.center, (Vector2{500, 200}));

    b.tile->transform.localPosition = {-1, 1, 0};
    list.Build(b.scene);
    EXPECT_EQ(list.Sprites()[list.Commands()[0].index].quad.center, (Vector2{300, 200}));

    // Under the lower row, keeping its local place: one row down by two units.
    b.tile->SetParent(b.rowB, false);
    // The tile's world place is rowB's (0, -2) plus its local (-1, 1), so (-1, -1), or pixel (300,
    // 400).
    list.Build(b.scene);
    EXPECT_EQ(list.Sprites()[list.Commands()[0].index].quad.center, (Vector2{300, 400}));
    EXPECT_EQ(list.Sprites()[list.Commands()[1].index].quad.center, (Vector2{300, 400})) << "the picture follows";

    // The tile and its picture now hang under rowB as well, so hiding this one row removes all
    // three sprites.
    b.rowB->SetActive(false);
    list.Build(b.scene);
    EXPECT_TRUE(list.Sprites().empty());
    b.rowB->SetActive(true);
    list.Build(b.scene);
    EXPECT_EQ(list.Sprites().size(), 3u);
}

// The canvas has no scaler, so one unit is one pixel. The borders leave a middle of 300 - 10 - 12
// = 278 by 100 - 8 - 5 = 87 pixels, filled from 18 by 17 source pixels.
TEST(DrawList, SlicedImageKeepsItsCornersAndStretchesTheRest) {
    Scene scene;
    scene.GetInput().SetScreenSize({800, 600});
    GameObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    GameObject& panel = scene.CreateObject("panel", &canvas);
    panel.AddComponent<RectTransform>().sizeDelta = {300, 100};  // x 250-550, y 250-350
    Image& image = panel.AddComponent<Image>();
    image.type = Image::Type::Sliced;
    image.sprite = Sprite::Whole(std::make_shared<Texture>(PixelImage(40, 30)));
    image.sprite.border = {10, 5, 12, 8};  // left, bottom, right, top

    DrawList list;
    list.Build(scene);
    ASSERT_EQ(list.Images().size(), 9u);
    // The rows run from the top of the picture down, so the 8-pixel top border comes first and the
    // 5-pixel bottom border starts at source row 30 - 5 = 25.
    struct Part {
        ImageSlice slice;
        PixelRect screen;  // top-left and size
        PixelRect source;
    } parts[] = {
        {ImageSlice::TopLeft, {250, 250, 10, 8}, {0, 0, 10, 8}},
        {ImageSlice::Top, {260, 250, 278, 8}, {10, 0, 18, 8}},
        {ImageSlice::TopRight, {538, 250, 12, 8}, {28, 0, 12, 8}},
        {ImageSlice::Left, {250, 258, 10, 87}, {0, 8, 10, 17}},
        {ImageSlice::Centre, {260, 258, 278, 87}, {10, 8, 18, 17}},
        {ImageSlice::Right, {538, 258, 12, 87}, {28, 8, 12, 17}},
        {ImageSlice::BottomLeft, {250, 345, 10, 5}, {0, 25, 10, 5}},
        {ImageSlice::Bottom, {260, 345, 278, 5}, {10, 25, 18, 5}},
        {ImageSlice::BottomRight, {538, 345, 12, 5}, {28, 25, 12, 5}},
    };
    for (std::size_t i = 0; i < 9; ++i) {
        const ImageItem& item = list.Images()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(item.slice, parts[i].slice);
        EXPECT_NEAR(item.quad.corners[0].x, parts[i].screen.x, 1e-3f);
        EXPECT_NEAR(item.quad.corners[0].y, parts[i].screen.y, 1e-3f);
        EXPECT_NEAR(item.quad.size.x, parts[i].screen.width, 1e-3f);
        EXPECT_NEAR(item.quad.size.y, parts[i].screen.height, 1e-3f);
        EXPECT_EQ(item.source, parts[i].source);
    }

    // Narrower than its two side edges: the corners shrink alike and meet,
    // and the middle column, now without width, is left out.
    panel.GetComponent<RectTransform>()->sizeDelta = {11, 100};
    // The edges need 10 + 12 = 22 units but have 11, so both are halved, to 5 and 6. The height
    // still has room for its 13 units of border, which leaves three rows of two parts.
    list.Build(scene);
    ASSERT_EQ(list.Images().size(), 6u);
    EXPECT_EQ(list.Images()[0].slice, ImageSlice::TopLeft);
    EXPECT_NEAR(list.Images()[0].quad.size.x, 5.0f, 1e-3f);
    EXPECT_EQ(list.Images()[1].slice, ImageSlice::TopRight);
    EXPECT_NEAR(list.Images()[1].quad.size.x, 6.0f, 1e-3f);
    EXPECT_NEAR(list.Images()[1].quad.corners[0].x, list.Images()[0].quad.corners[1].x, 1e-3f);

    // Without borders a sliced image is drawn whole.
    image.sprite.border = {};
    list.Build(scene);
    ASSERT_EQ(list.Images().size(), 1u);
    EXPECT_EQ(list.Images()[0].slice, ImageSlice::Whole);
}
