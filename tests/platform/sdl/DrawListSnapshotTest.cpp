// The snapshot that lets an idle window skip redrawing: the same scene gives
// the same picture, and every kind of change a frame can carry is noticed,
// including the ones that keep addresses (texts edited in place, textures
// whose pixels changed).
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Image.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/sdl/DrawListSnapshot.h"

namespace pawpath::platform {
namespace {

// A small scene with a camera, a sprite, a line, a text and a bar, each reachable through a
// pointer. A test changes one of them through its pointer, has Build make a new list from the
// scene, and asks the snapshot whether that list still matches the one it took. The pointers lead
// into `scene` and are good only as long as it is.
struct Fixture {
    Scene scene;
    SpriteRenderer* sprite = nullptr;
    LineRenderer* line = nullptr;
    Text* text = nullptr;
    Image* image = nullptr;
    Camera* camera = nullptr;

    Fixture() {
        GameObject& cam = scene.CreateObject("Camera");
        cam.transform.localPosition = {0, 0, -10};
        camera = &cam.AddComponent<Camera>();
        GameObject& s = scene.CreateObject("Sprite");
        sprite = &s.AddComponent<SpriteRenderer>();
        sprite->sprite = Sprite::Whole(std::make_shared<Texture>(PixelImage(8, 8, Color::White())));
        GameObject& l = scene.CreateObject("Line");
        line = &l.AddComponent<LineRenderer>();
        line->SetPositionCount(2);
        line->SetPosition(1, {1, 1, 0});
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& t = scene.CreateObject("Text", &canvas);
        t.AddComponent<RectTransform>();
        text = &t.AddComponent<Text>();
        text->text = "596";
        GameObject& i = scene.CreateObject("Bar", &canvas);
        i.AddComponent<RectTransform>();
        image = &i.AddComponent<Image>();
        // Filled, so that the later change of fillAmount has a bar to shorten.
        image->type = Image::Type::Filled;
    }

    // Returns a separate list on each call, so a match has to come from equal contents and not
    // from being the same list.
    DrawList Build() {
        DrawList list;
        list.Build(scene, {320, 200});
        return list;
    }
};

TEST(DrawListSnapshotTest, AnUnchangedSceneIsTheSamePicture) {
    Fixture f;
    DrawListSnapshot shown;
    // A snapshot that has taken nothing matches no list, which makes the first frame get drawn.
    EXPECT_FALSE(shown.SameAs(f.Build()));  // nothing shown yet
    shown.Take(f.Build());
    EXPECT_TRUE(shown.SameAs(f.Build()));
    // Time passing alone, with nothing in the scene moving, must not count as a change.
    f.scene.Step(1.0 / 60.0);
    EXPECT_TRUE(shown.SameAs(f.Build()));
    shown.Invalidate();
    EXPECT_FALSE(shown.SameAs(f.Build()));
}

TEST(DrawListSnapshotTest, EveryKindOfChangeIsNoticed) {
    // Several changes are picked to defeat a shallow comparison. Editing pixels keeps the same
    // Texture object; replacing the texture keeps size and colour but gives a new object; "596"
    // becoming "595" keeps the length of the text.
    const std::vector<std::pair<const char*, std::function<void(Fixture&)>>> changes = {
        {"sprite moved", [](Fixture& f) { f.sprite->GetTransform().localPosition.x += 0.01f; }},
        {"sprite tinted", [](Fixture& f) { f.sprite->color.a = 0.5f; }},
        {"texture pixels edited", [](Fixture& f) { f.sprite->sprite.texture->EditImage().SetPixel(0, 0, Color::Black()); }},
        {"texture replaced",
         [](Fixture& f) { f.sprite->sprite.texture = std::make_shared<Texture>(PixelImage(8, 8, Color::White())); }},
        {"line point moved", [](Fixture& f) { f.line->SetPosition(1, {1, 2, 0}); }},
        {"text edited in place", [](Fixture& f) { f.text->text[2] = '5'; }},
        {"text recoloured", [](Fixture& f) { f.text->color = Color::Black(); }},
        {"bar emptied a little", [](Fixture& f) { f.image->fillAmount = 0.99f; }},
        {"object hidden", [](Fixture& f) { f.sprite->GetGameObject().SetActive(false); }},
        {"background changed", [](Fixture& f) { f.camera->backgroundColor = Color::White(); }},
    };
    for (const auto& [what, change] : changes) {
        // A new scene and snapshot for each change, so that one change cannot hide that another
        // goes unnoticed.
        Fixture f;
        DrawListSnapshot shown;
        shown.Take(f.Build());
        change(f);
        const DrawList changed = f.Build();
        EXPECT_FALSE(shown.SameAs(changed)) << what;
        // Command by command too: a frame drawn only where commands changed
        // must find the change in one of them, or in the view.
        bool noticed = !shown.SameView(changed) || changed.Commands().size() != shown.CommandCount();
        // The commands are compared at equal indices. That stays in range because `noticed` is
        // already true when the counts differ, and the loop then does not run.
        for (std::size_t i = 0; !noticed && i < changed.Commands().size(); ++i) {
            noticed = !shown.SameCommand(changed, i, i);
        }
        EXPECT_TRUE(noticed) << what;
        // Taking the changed scene must replace all that was kept; a part left over from the older
        // picture would make every later frame look changed.
        shown.Take(f.Build());
        EXPECT_TRUE(shown.SameAs(f.Build())) << what << ", once taken";
    }
}

// Commands refer to their points by an offset into a shared array, and that offset shifts when an
// earlier line goes. SameCommand must therefore compare the points themselves, or the unchanged
// second line would be drawn again.
TEST(DrawListSnapshotTest, ACommandIsMatchedWhereverItStandsInTheList) {
    Fixture f;
    GameObject& l = f.scene.CreateObject("Second line");
    LineRenderer& second = l.AddComponent<LineRenderer>();
    second.SetPositionCount(2);
    second.SetPosition(1, {2, -1, 0});
    DrawListSnapshot shown;
    const DrawList before = f.Build();
    shown.Take(before);
    // The first line goes: the second's points now start where the first's did.
    f.line->GetGameObject().SetActive(false);
    const DrawList after = f.Build();
    ASSERT_EQ(after.Commands().size() + 1, before.Commands().size());
    std::size_t secondBefore = 0, secondAfter = 0;
    // `lines` goes up only on Line commands, because the kind is tested first, so the index kept
    // is that of the second line.
    for (std::size_t i = 0, lines = 0; i < before.Commands().size(); ++i) {
        if (before.Commands()[i].kind == DrawKind::Line && ++lines == 2) secondBefore = i;
    }
    // Only one line is left by now, so the last match is the second line.
    for (std::size_t i = 0; i < after.Commands().size(); ++i) {
        if (after.Commands()[i].kind == DrawKind::Line) secondAfter = i;
    }
    EXPECT_EQ(after.Lines()[0].firstPoint, 0u);
    EXPECT_NE(before.Lines()[1].firstPoint, 0u);
    EXPECT_TRUE(shown.SameCommand(after, secondAfter, secondBefore));
    // Counts on the first line standing directly before the second in the list. A command of
    // another kind between them would change what this checks.
    EXPECT_FALSE(shown.SameCommand(after, secondAfter, secondBefore - 1));  // the first line is another
}

// No object changes here; only the size given to Build does, so the snapshot has to keep the size
// along with the commands.
TEST(DrawListSnapshotTest, ANewScreenSizeIsANewPicture) {
    Fixture f;
    DrawListSnapshot shown;
    shown.Take(f.Build());
    DrawList turned;
    turned.Build(f.scene, {200, 320});
    EXPECT_FALSE(shown.SameAs(turned));
}

}  // namespace
}  // namespace pawpath::platform
