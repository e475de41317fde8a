#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/HitBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "support/PointerRecorder.h"

using namespace pawpath::platform;
using pawpath::platform::testing::PointerRecorder;
using pawpath::platform::testing::Tap;

namespace {

using Log = std::vector<std::string>;

// A portrait screen, 720 × 1280, seen through a camera 6.4 units high on
// each side of its centre: 100 pixels a unit, centre at (360, 640).
struct HitScene {
    explicit HitScene(float cameraTurn) {
        scene.GetInput().SetScreenSize({720, 1280});
        GameObject& cam = scene.CreateObject("camera");
        cam.transform.localPosition = {0, 0, -10};
        cam.transform.localEulerAngles = {0, 0, cameraTurn};
        cam.AddComponent<Camera>().orthographicSize = 6.4f;
    }
    GameObject& Box(const std::string& name, Vector3 at, int sortingOrder) {
        GameObject& o = scene.CreateObject(name);
        o.transform.localPosition = at;
        o.AddComponent<SpriteRenderer>().sortingOrder = sortingOrder;
        o.AddComponent<HitBox>();
        o.AddComponent<PointerRecorder>(log);
        return o;
    }
    Log Tapped(Vector2 at) {
        log.clear();
        Tap(scene, at);
        return log;
    }
    Scene scene;
    Log log;
};

// Which object took the press, whatever hover events came with it.
std::string PressedIn(const Log& log) {
    for (const std::string& line : log) {
        if (line.ends_with(" down")) return line.substr(0, line.size() - 5);
    }
    return "";
}

}  // namespace

TEST(HitTest, TapPicksObjectThroughCameraTurnedQuarter) {
    HitScene s(90.0f);
    // Turned +90°, the camera's right is the world's +y and its up the world's -x.
    s.Box("east", {3, 0, 0}, 0);
    s.Box("north", {0, 3, 0}, 0);
    GameObject& tilted = s.Box("tilted", {-3, 0, 0}, 0);
    tilted.GetComponent<HitBox>()->size = {2.0f, 0.4f};  // long along world x, so tall on screen

    struct Case {
        Vector2 screen;
        const char* hit;
    } cases[] = {
        {{360, 940}, "east"},   // 3 units below the centre
        {{660, 640}, "north"},  // 3 units right of the centre
        {{360, 250}, "tilted"}, // 3.9 units up: inside the box's long side only
        {{345, 340}, "tilted"}, // 0.15 left of its centre line: inside its short side
        {{380, 1040}, ""},      // 4 units down: past the east box
        {{360, 640}, ""},       // the centre: nothing there
    };
    for (const Case& c : cases) {
        const Log got = s.Tapped(c.screen);
        const Log want = *c.hit ? Log{std::string(c.hit) + " enter", std::string(c.hit) + " down",
                                      std::string(c.hit) + " up", std::string(c.hit) + " click"}
                                : Log{};
        // Hover goes on until another object is pointed at; leave it out here.
        Log pressOnly;
        for (const std::string& line : got) {
            if (line.find("exit") == std::string::npos) pressOnly.push_back(line);
        }
        if (*c.hit) EXPECT_EQ(pressOnly, want) << c.screen.x << "," << c.screen.y;
        else EXPECT_TRUE(pressOnly.empty()) << c.screen.x << "," << c.screen.y << " hit " << got.front();
        s.scene.GetInput().QueuePointerGone();
        s.scene.Step(1.0 / 60.0);
    }
}

TEST(HitTest, WorldPositionOfEventIsUnprojectedThroughTurnedCamera) {
    HitScene s(90.0f);
    struct Where : Component {
        void OnPointerDown(const PointerEvent& e) override { at = e.worldPosition; }
        Vector3 at{99, 99, 99};
    };
    GameObject& o = s.scene.CreateObject("target");
    o.transform.localPosition = {2, 1, 0};
    o.AddComponent<HitBox>();
    Where& where = o.AddComponent<Where>();
    // World (2, 1): view (1, -2) under the quarter turn → 100 px right, 200 px down.
    s.scene.GetInput().QueuePointer(PointerPhase::Down, {460, 840});
    s.scene.Step(1.0 / 60.0);
    EXPECT_EQ(where.at, (Vector3{2, 1, 0}));
}

TEST(HitTest, HigherSortingOrderWinsOnOverlap) {
    HitScene s(0.0f);
    GameObject& high = s.Box("high", {0, 0, 0}, 5);
    GameObject& low = s.Box("low", {0.3f, 0, 0}, 2);  // made later: creation order alone would pick it
    const Vector2 overlap{375, 640};
    EXPECT_EQ(PressedIn(s.Tapped(overlap)), "high");

    // The box follows its sprite's order as the game relayers tiles.
    high.GetComponent<SpriteRenderer>()->sortingOrder = 1;
    EXPECT_EQ(PressedIn(s.Tapped(overlap)), "low");

    // An explicit order wins over the sprite's.
    high.GetComponent<HitBox>()->sortingOrder = 9;
    EXPECT_EQ(PressedIn(s.Tapped(overlap)), "high");

    // A hidden object or a disabled box takes nothing; the one below does.
    high.SetActive(false);
    EXPECT_EQ(PressedIn(s.Tapped(overlap)), "low");
    high.SetActive(true);
    low.GetComponent<HitBox>()->enabled = false;
    high.GetComponent<HitBox>()->sortingOrder.reset();
    EXPECT_EQ(PressedIn(s.Tapped(overlap)), "high");
}

TEST(HitTest, EqualSortingOrderGoesToTheLaterObject) {
    HitScene s(0.0f);
    s.Box("first", {0, 0, 0}, 3);
    s.Box("second", {0, 0, 0}, 3);
    EXPECT_EQ(PressedIn(s.Tapped({360, 640})), "second");
}

TEST(HitTest, InterfaceElementAboveWorldTakesTheTap) {
    HitScene s(0.0f);
    s.Box("tile", {0, 0, 0}, 100);
    GameObject& canvas = s.scene.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    GameObject& panel = s.scene.CreateObject("panel", &canvas);
    panel.AddComponent<RectTransform>().sizeDelta = {40, 40};  // centred on the screen, over the tile
    Image& image = panel.AddComponent<Image>();
    panel.AddComponent<PointerRecorder>(s.log);
    GameObject& label = s.scene.CreateObject("label", &canvas);
    label.AddComponent<RectTransform>().sizeDelta = {600, 600};
    label.AddComponent<Text>().text = "over everything, yet no target";
    label.AddComponent<PointerRecorder>(s.log);

    EXPECT_EQ(s.Tapped({360, 640}), (Log{"panel enter", "panel down", "panel up", "panel click"}));
    // A transparent image still shields the world: a full-screen fader must.
    image.color.a = 0.0f;
    EXPECT_EQ(s.Tapped({360, 640}), (Log{"panel down", "panel up", "panel click"}));
    // Outside the panel, the label does not catch the tap and it falls to the world.
    EXPECT_EQ(s.Tapped({400, 640}), (Log{"panel exit", "tile enter", "tile down", "tile up", "tile click"}));
    image.raycastTarget = false;
    EXPECT_EQ(s.Tapped({360, 640}), (Log{"tile down", "tile up", "tile click"}));
}

TEST(HitTest, HoverEntersAndLeaves) {
    HitScene s(0.0f);
    s.Box("a", {-1, 0, 0}, 0);
    s.Box("b", {1, 0, 0}, 0);
    Input& input = s.scene.GetInput();
    input.QueuePointer(PointerPhase::Move, {260, 640});
    input.QueuePointer(PointerPhase::Move, {270, 640});
    input.QueuePointer(PointerPhase::Move, {460, 640});
    input.QueuePointerGone();
    s.scene.Step(1.0 / 60.0);
    EXPECT_EQ(s.log, (Log{"a enter", "a exit", "b enter", "b exit"}));
}

TEST(HitTest, ReleaseOnAnotherObjectIsNoClick) {
    HitScene s(0.0f);
    s.Box("a", {-1, 0, 0}, 0);
    s.Box("b", {1, 0, 0}, 0);
    Tap(s.scene, {260, 640}, {460, 640});
    EXPECT_EQ(s.log, (Log{"a enter", "a down", "a exit", "b enter", "a up"}));
}

TEST(HitTest, ButtonClickRunsBoundActionsOnlyWhenInteractable) {
    HitScene s(0.0f);
    GameObject& canvas = s.scene.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    GameObject& buttonObject = s.scene.CreateObject("button", &canvas);
    buttonObject.AddComponent<RectTransform>().sizeDelta = {200, 100};
    Image& face = buttonObject.AddComponent<Image>();
    Button& button = buttonObject.AddComponent<Button>();
    button.targetGraphic = &face;
    // The icon is a target of its own; its presses still belong to the button.
    GameObject& icon = s.scene.CreateObject("icon", &buttonObject);
    icon.AddComponent<RectTransform>().sizeDelta = {50, 50};
    icon.AddComponent<Image>();
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    button.AddListener([&] { clicks += 10; });

    Tap(s.scene, {360, 640});  // on the icon
    Tap(s.scene, {440, 640});  // on the face beside it
    EXPECT_EQ(clicks, 22);

    s.scene.GetInput().QueuePointer(PointerPhase::Down, {440, 640});
    s.scene.Step(1.0 / 60.0);
    EXPECT_EQ(face.tint, button.pressedColor);
    s.scene.GetInput().QueuePointer(PointerPhase::Up, {440, 640});
    s.scene.Step(1.0 / 60.0);
    EXPECT_EQ(face.tint, button.normalColor);
    EXPECT_EQ(clicks, 33);

    button.interactable = false;
    Tap(s.scene, {440, 640});
    EXPECT_EQ(clicks, 33);
    EXPECT_EQ(face.tint, button.disabledColor);
}

TEST(HitTest, BackKeyAndPointerFlagsLastOneFrame) {
    Scene scene;
    Input& input = scene.GetInput();
    input.QueueBackKey();
    input.QueuePointer(PointerPhase::Down, {10, 10});
    scene.Step(1.0 / 60.0);
    EXPECT_TRUE(input.GetBackKeyDown());
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointerHeld());
    EXPECT_FALSE(input.GetPointerUp());
    input.QueuePointer(PointerPhase::Up, {12, 10});
    scene.Step(1.0 / 60.0);
    EXPECT_FALSE(input.GetBackKeyDown());
    EXPECT_FALSE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_FALSE(input.GetPointerHeld());
    EXPECT_EQ(input.GetPointerPosition(), (Vector2{12, 10}));
    scene.Step(1.0 / 60.0);
    EXPECT_FALSE(input.GetPointerUp());
}
