/*
 * Splits the making of a level button into two moments. Template looks up the pictures and works
 * out the sizes once, then returns a callable that runs MakeLevelButton for each parent it is
 * given. Each call builds the face, the press action, the number and a hidden star, and ties them
 * together through the ItemUnit it returns.
 */
#include "scene/interface/LevelButtonBuilder.h"

#include "effects/ButtonLooks.h"
#include "flow/layout/SelectPlan.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/widgets/ItemUnit.h"
#include "flow/widgets/SelectLevelClickButton.h"
#include "flow/widgets/StarLevelControl.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/assets/GameAssets.h"
#include "scene/interface/InterfaceKit.h"

namespace pawpath {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Sprite;
using platform::Vector2;

namespace {

// What the buttons have in common; the callable holds it by value, so it stays valid after
// Template returns.
struct LevelArt {
    ButtonLooks::Set openLooks, currentLooks;
    Sprite lockedLook, starLook;
    Vector2 buttonSize, numberAt;
};

void AddStar(const InterfaceKit& kit, GameObject& button, const LevelArt& art, ItemUnit& unit) {
    GameObject& starHolder = kit.scene.CreateObject("StarHolder", &button);
    kit.Place(starHolder, {1.0f, 1.0f}, {-12, -12}, {28, 28});
    auto& star = starHolder.AddComponent<StarLevelControl>();
    GameObject& starObj = kit.scene.CreateObject("Star", &starHolder);
    starObj.AddComponent<platform::RectTransform>().Stretch();
    Image& starImage = starObj.AddComponent<Image>();
    starImage.sprite = art.starLook;
    if (!art.starLook.IsValid()) starImage.color = Color::FromBytes(250, 200, 40);
    starImage.raycastTarget = false;
    star.starObj = &starObj;
    // Only the picture is switched off; the holder with its control stays active, and the control
    // keeps the pointer for showing it.
    starObj.SetActive(false);
    unit.star = &star;
}

ItemUnit& MakeLevelButton(const InterfaceKit& kit, GameObject& parent, const LevelArt& art) {
    GameObject& object = kit.scene.CreateObject("Level", &parent);
    kit.Place(object, {0.0f, 1.0f}, {0, 0}, art.buttonSize);
    Image& face = object.AddComponent<Image>();
    auto& button = object.AddComponent<platform::Button>();
    button.targetGraphic = &face;
    // The locked look says it all; a see-through button would let the
    // board show through the table.
    button.disabledColor = Color::White();
    // Without a sunk picture the engine's own tint stays as the sign of a press.
    if (art.openLooks.pressed.IsValid()) button.pressedColor = Color::White();
    auto& unit = object.AddComponent<ItemUnit>();
    unit.face = &face;
    unit.startButton = &button;
    unit.openLooks = art.openLooks;
    unit.currentLooks = art.currentLooks;
    unit.lockedSprite = art.lockedLook;
    // No set of looks is chosen here: the unit carries both the open and the current one beside
    // this pointer.
    unit.looks = &object.AddComponent<ButtonLooks>();
    unit.looks->image = &face;
    unit.looks->button = &button;
    // The action keeps the component's address, so the unit must stay where it is as long as the
    // button can be pressed.
    ItemUnit* self = &unit;
    button.AddListener([self] { self->ButtonPress(); });
    object.AddComponent<SelectLevelClickButton>().playClick = false;
    // The number starts empty and is reached later through `numberText`.
    platform::Text& number = kit.Label(object, "", 30);
    number.bold = true;
    number.GetGameObject().GetComponent<platform::RectTransform>()->anchoredPosition = art.numberAt;
    unit.numberText = &number;
    AddStar(kit, object, art, unit);
    return unit;
}

}  // namespace

LevelButtonBuilder::Make LevelButtonBuilder::Template(const InterfaceKit& kit, const SelectLevelScript& table) {
    LevelArt art;
    art.openLooks = kit.LooksOf("level_open");
    art.currentLooks = kit.LooksOf("level_current");
    art.lockedLook = kit.Art("level_locked");
    art.starLook = kit.Art("star");
    // Both sides start from the cell's width, each less its own margin. The width is read once, so
    // `cellWidth` has to be set before this call.
    art.buttonSize = {table.cellWidth - SelectPlan::kCellMargin, table.cellWidth - SelectPlan::kCellHeightMargin};
    // A face centred at (0.5, 0.55) on a 100 by 110 button moves the number by (0, 5.5).
    art.numberAt = kit.FaceOffset("level_open", art.buttonSize);
    // The kit holds its assets by reference, so this empty set is static to outlive the callable.
    // The scene and language are references too and must also last.
    static const GameAssets kNoArt;
    const InterfaceKit tableKit{kit.scene, kNoArt, kit.language};
    return [tableKit, art](GameObject& parent) -> ItemUnit& { return MakeLevelButton(tableKit, parent, art); };
}

}  // namespace pawpath
