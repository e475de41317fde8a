// Which commands changed between two frames, and the rectangles their old and
// new places make: what changed is all that is drawn again, and nothing that
// changed is missed.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/Scene.h"
#include "platform/sdl/DirtyRegion.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "SdlTestSupport.h"

namespace pawpath::platform {
namespace {

// A command as the region sees it: what it draws (a name) and where.
struct Command {
    std::string what;
    SDL_Rect at;
};

// Looks at r pixel by pixel, so several rectangles may share the cover and none has to hold r
// alone. An r of zero width or height has no pixels and counts as covered, which is why bounds
// need a check for being non-empty before they are tried here.
bool Covers(const std::vector<SDL_Rect>& rects, const SDL_Rect& r) {
    // Every pixel of r lies in one of the rectangles.
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            const SDL_Point p{x, y};
            bool in = false;
            for (const SDL_Rect& c : rects) in = in || SDL_PointInRect(&p, &c);
            if (!in) return false;
        }
    }
    return true;
}

// Each case runs the two halves in turn: FindChanged names the commands that differ, then a region
// fed with their places must come to the expected rectangles.
TEST(DirtyRegionTest, ChangedCommandsAndTheirRectangles) {
    const Command tile{"tile", {10, 10, 20, 20}};
    const Command far{"far tile", {250, 150, 20, 20}};
    const Command score{"score 10", {200, 5, 40, 12}};
    const Command back{"backdrop", {0, 0, 320, 200}};
    struct Case {
        const char* name;
        std::vector<Command> before, after;
        // Indices into `before` and `after` respectively. They are compared as whole vectors, so
        // FindChanged has to give them in ascending order.
        std::vector<std::size_t> oldChanged, newChanged;
        // Also left empty where a case lists changes but only asks that they be covered, and where
        // `whole` is true.
        std::vector<SDL_Rect> rects;  // empty with `whole` false: nothing to draw
        bool whole = false;
    };
    // The two tile cases pin when places are joined. Moved 4 pixels, the places span x 10 to 34,
    // so one 24 x 20 rectangle (480 pixels) replaces two of 400 each. Moved to 100,120, a joint
    // rectangle would be 110 x 130, or 14,300 pixels, against 800 for the two kept apart.
    const std::vector<Case> cases = {
        {"nothing changed", {back, tile, score}, {back, tile, score}, {}, {}, {}},
        {"a tile moved a little: one rectangle over both places",
         {back, tile, score},
         {back, {"tile", {14, 10, 20, 20}}, score},
         {1},
         {1},
         {{10, 10, 24, 20}}},
        {"a tile moved far: two rectangles",
         {back, tile, score},
         {back, {"tile", {100, 120, 20, 20}}, score},
         {1},
         {1},
         {{10, 10, 20, 20}, {100, 120, 20, 20}}},
        {"a burst put in between: only it",
         {back, tile, score},
         {back, tile, {"burst", {60, 60, 30, 30}}, score},
         {},
         {2},
         {{60, 60, 30, 30}}},
        {"a tile taken away: only its old place",
         {back, tile, far, score},
         {back, far, score},
         {1},
         {},
         {{10, 10, 20, 20}}},
        {"a text changed and grew",
         {back, tile, score},
         {back, tile, {"score 100", {200, 5, 52, 12}}},
         {2},
         {2},
         {{200, 5, 52, 12}}},
        {"one out, one in and one moved: the rest stays matched",
         {back, tile, far, score, {"star", {150, 90, 10, 10}}},
         {back, far, {"burst", {60, 60, 30, 30}}, {"tile", {14, 10, 20, 20}}, score, {"star", {150, 90, 10, 10}}},
         {1},
         {2, 3},
         {{10, 10, 24, 20}, {60, 60, 30, 30}}},
        {"two in place of three, nothing alike: all between the common ends",
         {back, {"a", {1, 1, 5, 5}}, {"b", {100, 1, 5, 5}}, {"c", {200, 1, 5, 5}}, score},
         {back, {"d", {1, 100, 5, 5}}, {"e", {100, 100, 5, 5}}, score},
         {1, 2, 3},
         {1, 2},
         {}},
        {"the backdrop itself changed: the whole screen",
         {back, tile, score},
         {{"dark backdrop", {0, 0, 320, 200}}, tile, score},
         {0},
         {0},
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::size_t> oldChanged, newChanged;
        // FindChanged sees only the two counts and this callback, never the commands. The first
        // index is into the new list and the second into the old one; swapped, they would read the
        // wrong vector, past its end where the lengths differ.
        DirtyRegion::FindChanged(
            c.before.size(), c.after.size(),
            [&](std::size_t now, std::size_t taken) {
                // Name and place must both agree, so a command that only moved counts as changed
                // on both sides and gives its old and its new place to the region.
                return c.after[now].what == c.before[taken].what &&
                       SDL_RectEquals(&c.after[now].at, &c.before[taken].at);
            },
            oldChanged, newChanged);
        EXPECT_EQ(oldChanged, c.oldChanged);
        EXPECT_EQ(newChanged, c.newChanged);

        DirtyRegion region;
        region.Reset(320, 200);
        // The old places go in as well as the new ones: a tile that left or moved has to be drawn
        // over where it stood.
        for (std::size_t j : oldChanged) region.Add(c.before[j].at);
        for (std::size_t i : newChanged) region.Add(c.after[i].at);
        // Finish answers false when the whole screen is to be drawn. The backdrop case gets there
        // because its 320 x 200 place is all of the screen given to Reset; the rectangles are not
        // looked at then.
        EXPECT_EQ(region.Finish(), !c.whole);
        if (c.whole) continue;
        // Every changed place is covered, whatever the rectangles came to.
        for (std::size_t j : oldChanged) EXPECT_TRUE(Covers(region.Rects(), c.before[j].at));
        for (std::size_t i : newChanged) EXPECT_TRUE(Covers(region.Rects(), c.after[i].at));
        if (c.rects.empty() && !oldChanged.empty()) continue;  // no exact rectangles asked for
        // With the counts equal, each wanted rectangle is searched for among all those made, so
        // their order is left open.
        ASSERT_EQ(region.Rects().size(), c.rects.size());
        for (const SDL_Rect& want : c.rects) {
            bool found = false;
            for (const SDL_Rect& got : region.Rects()) found = found || SDL_RectEquals(&want, &got);
            EXPECT_TRUE(found) << want.x << "," << want.y << " " << want.w << "x" << want.h;
        }
    }
}

// The 48 squares of 12 x 12 reach from 40,30 to 1102,592, well inside the screen. They must be
// joined down to the limit without Finish giving up and asking for a whole redraw.
TEST(DirtyRegionTest, ManyScatteredChangesBecomeAFewRectanglesThatCoverThemAll) {
    DirtyRegion region;
    region.Reset(1280, 720);
    std::vector<SDL_Rect> added;
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 8; ++col) added.push_back({40 + col * 150, 30 + row * 110, 12, 12});
    }
    for (const SDL_Rect& r : added) region.Add(r);
    EXPECT_TRUE(region.Finish());
    EXPECT_LE(region.Rects().size(), DirtyRegion::kMaxRects);
    for (const SDL_Rect& r : added) EXPECT_TRUE(Covers(region.Rects(), r));
    // Off the screen counts for nothing; cut at its edge.
    region.Reset(100, 100);
    // This one ends at -10 on both axes, wholly outside, and adds no rectangle. The next runs from
    // 90 to 120 and keeps only the 10 pixels up to the edge at 100.
    region.Add({-50, -50, 40, 40});
    region.Add({90, 90, 30, 30});
    // A count of one also shows that Reset dropped the rectangles of the larger screen. Finish has
    // not been called since, so the cut at the edge must not wait for it.
    ASSERT_EQ(region.Rects().size(), 1u);
    const SDL_Rect corner{90, 90, 10, 10};
    EXPECT_TRUE(SDL_RectEquals(&region.Rects()[0], &corner));
}

// The renderer's side: the bounds it keeps, and when it draws the frame whole.
struct Drawn {
    Scene scene;
    // Both pointers lead to components of objects made in `scene`, so they are good only as long
    // as it is.
    SpriteRenderer* sprite = nullptr;
    Text* text = nullptr;
    testing::Offscreen screen{320, 200};
    // The list and the snapshot live across frames: each call of Frame compares the newly built
    // list with what the call before left in `shown`.
    DrawList list;
    DrawListSnapshot shown;

    Drawn() {
        GameObject& cam = scene.CreateObject("Camera");
        cam.transform.localPosition = {0, 0, -10};
        cam.AddComponent<Camera>();
        GameObject& s = scene.CreateObject("Sprite");
        sprite = &s.AddComponent<SpriteRenderer>();
        sprite->sprite = Sprite::Whole(std::make_shared<Texture>(PixelImage(8, 8, Color::White())));
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& t = scene.CreateObject("Text", &canvas);
        t.AddComponent<RectTransform>();
        text = &t.AddComponent<Text>();
        text->text = "596";
    }
    // Builds, draws and takes one frame, as a window loop would. True means only the changed parts
    // were drawn, false that the frame was drawn whole.
    bool Frame(Vector2 size = {320, 200}) {
        list.Build(scene, size);
        const bool partial = screen.renderer->DrawChanges(screen.display->GetRenderer(),
                                                           screen.display->GetRendererGeneration(), list, shown, true);
        // Taken only after drawing: DrawChanges needs the previous frame in `shown`, and taking
        // the list first would leave it nothing to find changed.
        shown.Take(list);
        return partial;
    }
    // Finds the first command of a kind in the last built list. DrawnBounds runs parallel to the
    // commands, so this holds only after Frame has drawn that list. Without such a command the
    // result is an empty rectangle, which the width checks in the test catch.
    SDL_Rect BoundsOf(DrawKind kind) const {
        const auto& commands = list.Commands();
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (commands[i].kind == kind) return screen.renderer->DrawnBounds()[i];
        }
        return {0, 0, 0, 0};
    }
};

TEST(DirtyRegionTest, TheRendererRedrawsOnlyWhatChangedAndTheWholeOfANewView) {
    Drawn d;
    ASSERT_TRUE(d.screen.display);
    EXPECT_FALSE(d.Frame());  // the first frame is drawn whole
    const SDL_Rect spriteBefore = d.BoundsOf(DrawKind::Sprite);
    const SDL_Rect textBefore = d.BoundsOf(DrawKind::Text);
    ASSERT_GT(spriteBefore.w, 0);
    ASSERT_GT(textBefore.w, 0);

    // The step has to be large enough to shift the bounds by a whole pixel, since they are
    // integers and the test expects a different x.
    d.sprite->GetTransform().localPosition.x += 0.05f;
    EXPECT_TRUE(d.Frame());
    const SDL_Rect spriteAfter = d.BoundsOf(DrawKind::Sprite);
    EXPECT_NE(spriteAfter.x, spriteBefore.x);
    EXPECT_TRUE(Covers(d.screen.renderer->ChangedRects(), spriteBefore));
    EXPECT_TRUE(Covers(d.screen.renderer->ChangedRects(), spriteAfter));
    // Without this check a region grown over the whole screen would pass the two above.
    EXPECT_FALSE(Covers(d.screen.renderer->ChangedRects(), textBefore));  // the text stood still

    // A longer text is measured as rendered: its new bounds are wider.
    d.text->text = "59612";
    EXPECT_TRUE(d.Frame());
    const SDL_Rect textAfter = d.BoundsOf(DrawKind::Text);
    EXPECT_GT(textAfter.w, textBefore.w);
    EXPECT_TRUE(Covers(d.screen.renderer->ChangedRects(), textAfter));

    d.shown.Invalidate();  // uncovered: the window lost what it showed
    EXPECT_FALSE(d.Frame());
    EXPECT_FALSE(d.Frame({200, 320}));  // a new screen size
    // Not a repeat of the line before: Frame goes back to its default 320 x 200, which again
    // differs from the 200 x 320 just taken, so this frame is whole too.
    EXPECT_FALSE(d.Frame());
    // With the size the same as in the last frame, a changed text is once more drawn in part.
    d.text->text = "5";
    EXPECT_TRUE(d.Frame());
}

}  // namespace
}  // namespace pawpath::platform
