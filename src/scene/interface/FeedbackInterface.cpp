/*
 * Takes widgets that the interface and its extras have already made and adds the signs that tell
 * the player their state. Build runs four independent steps, each skipped when the script it works
 * on is absent from the game scene. The steps hand new labels, looks and objects to the flow
 * scripts, which hold them from then on. The undo and relaxed steps depend on the game scene
 * already holding the scripts that ExtrasInterface returned.
 */
#include "scene/interface/FeedbackInterface.h"

#include "flow/screens/InGameScript.h"
#include "flow/screens/PauseScript.h"
#include "flow/screens/RelaxedMode.h"
#include "flow/layout/HudPlan.h"
#include "flow/timer/bar.h"
#include "flow/widgets/RefusedPress.h"
#include "flow/widgets/UndoButton.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/GameScene.h"
#include "scene/assets/GameAssets.h"
#include "scene/interface/InterfaceKit.h"

namespace pawpath {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::Vector2;

namespace {

// Used only when the warning fill has no art of its own; the warning text colour applies either
// way.
const Color kWarnRed = Color::FromBytes(240, 68, 58);
const Color kWarnText = Color::FromBytes(255, 236, 120);
const Color kShadow = Color{0.05f, 0.08f, 0.12f, 0.85f};
// Under the interface, over the board: the HUD stays in view, the tiles do not.
constexpr int kBoardCoverOrder = 5;
const Color kBoardCover = Color::FromBytes(22, 48, 74);

// The shadow label is made before the time label so that it lies behind it. Both go to the timer,
// as each holds its own copy of the text and must be given the same digits.
void TimeLeftOnTheBar(const InterfaceKit& kit, bar& timer) {
    GameObject& frame = timer.GetGameObject();
    // A shadow a pixel and a half down keeps the digits clear on the green
    // fill and on the dark trough alike.
    constexpr int size = static_cast<int>(HudPlan::kTimeTextSize);
    Text& shadow = kit.Label(frame, "", size, kShadow);
    shadow.GetGameObject().GetComponent<RectTransform>()->anchoredPosition = {1.5f, -1.5f};
    Text& time = kit.Label(frame, "", size);
    for (Text* text : {&shadow, &time}) {
        text->bold = true;
        text->wrap = false;
    }
    timer.timeText = &time;
    timer.timeShadow = &shadow;
    if (!timer.barImage) return;
    // The normal look is copied from the fill as it stands now, so this must run while the bar
    // still has the sprite and colour it was built with.
    bar::Look normal{timer.barImage->sprite, timer.barImage->color, Color::White()};
    bar::Look warn{kit.Art("timer_fill_warn"), Color::White(), kWarnText};
    if (!warn.fill.IsValid()) warn.fillColour = kWarnRed;
    timer.SetLooks(normal, warn);
}

// Each refused press is given the same action as the button's ordinary click. Hint buttons that
// are absent, or have no Button component, are passed over.
void ShakeWhenRefused(const InterfaceKit& kit, GameScene& game) {
    InGameScript* hud = game.inGameScript;
    for (GameObject* hint : {hud->findButton1, hud->findButton2}) {
        if (auto* button = hint ? hint->GetComponent<platform::Button>() : nullptr) {
            RefusedPress::Attach(*button, [hud] { hud->Find(); });
        }
    }
    UndoButton* undo = game.undoButton;
    if (!undo) return;
    // Each undo stands in its row beside that layout's hint button; the
    // portrait row is a child of its panel, not the panel itself.
    GameObject* portraitRow = hud->findButton2 ? hud->findButton2->GetParent() : hud->portraitPanel;
    for (GameObject* layout : {hud->landscapePanel, portraitRow}) {
        GameObject* object = layout ? layout->FindChild("Undo") : nullptr;
        auto* button = object ? object->GetComponent<platform::Button>() : nullptr;
        if (!button) continue;
        // A button without an Image keeps its plain look but still gets the refusal and is still
        // listed with the undo script.
        if (auto* face = object->GetComponent<Image>()) kit.Looks(*button, *face, "round_purple", "round_disabled");
        RefusedPress::Attach(*button, [undo] { undo->Press(); });
        // The list is only appended to, so running this step twice on one scene would enter each
        // button twice.
        undo->buttons.push_back(button);
    }
}

// The cover has a canvas of its own at order 5, below the interface's canvas at order 10, so the
// pause panel and HUD still draw over it. It takes no presses and starts hidden; the pause script
// holds it.
void BoardCoverWhilePaused(GameScene& game) {
    platform::Scene& scene = *game.scene;
    GameObject& cover = scene.CreateObject("PauseBoardCover");
    cover.AddComponent<platform::Canvas>().sortingOrder = kBoardCoverOrder;
    cover.AddComponent<RectTransform>().Stretch();
    Image& image = cover.AddComponent<Image>();
    image.color = kBoardCover;
    image.raycastTarget = false;
    cover.SetActive(false);
    game.pauseScript->boardCover = &cover;
}

// Needs both the button and its face; without either, the switch stays as it was built, with no
// tick.
void RelaxedSwitchLooks(const InterfaceKit& kit, RelaxedMode& relaxed) {
    GameObject& object = relaxed.GetGameObject();
    auto* button = object.GetComponent<platform::Button>();
    if (!button || !relaxed.face) return;
    // The disabled art belongs to the looks whichever way the switch is set. The green and grey
    // sets below are kept apart as its on and off looks.
    ButtonLooks& looks = kit.Looks(*button, *relaxed.face, "button_green", "button_disabled");
    relaxed.looks = &looks;
    relaxed.onLooks = kit.LooksOf("button_green");
    relaxed.offLooks = kit.LooksOf("button_grey");
    // A tick at the switch's left end while on; the words move over for it.
    GameObject& mark = kit.scene.CreateObject("OnMark", &object);
    // Centred 34 from the left end and 34 wide, the tick covers 17 to 51. The label moves 14 right
    // to make room, and both sit 3 up.
    kit.Place(mark, {0.0f, 0.5f}, {34, 3}, {34, 34});
    kit.Picture(mark, "icon_check", Color{1, 1, 1, 0}).raycastTarget = false;
    relaxed.onMark = &mark;
    if (relaxed.label) relaxed.label->GetGameObject().GetComponent<RectTransform>()->anchoredPosition = {14, 3};
    // Comes last, because the looks, the tick and the label's place must all be set before the
    // current state is shown.
    relaxed.ShowState();
}

}  // namespace

void FeedbackInterface::Build(GameScene& game, const GameAssets& assets) {
    const InterfaceKit kit{*game.scene, assets, *game.languageSetup};
    if (game.barScript) TimeLeftOnTheBar(kit, *game.barScript);
    if (game.inGameScript) ShakeWhenRefused(kit, game);
    if (game.pauseScript) BoardCoverWhilePaused(game);
    if (game.relaxedMode) RelaxedSwitchLooks(kit, *game.relaxedMode);
}

}  // namespace pawpath
