#include "scene/interface/HudBuilder.h"

#include "flow/layout/ScreenLayout.h"
#include "flow/screens/InGameScript.h"
#include "flow/timer/bar.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "flow/layout/ShrinkToFit.h"
#include "scene/interface/GameInterface.h"
#include "scene/interface/HudButtonsBuilder.h"
#include "scene/interface/InterfaceColours.h"
#include "scene/interface/InterfaceKit.h"

namespace pawpath {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;

GameObject& HudBuilder::Build(const InterfaceKit& kit, GameObject& canvas, GameInterface& ui) {
    // The HUD along the top edge: the timer bar and the level plate at the
    // left, the buttons at the right (or under them on a narrow screen), as
    // the layout places them.
    GameObject& hud = kit.scene.CreateObject("InGame", &canvas);
    hud.AddComponent<RectTransform>().Stretch();
    ui.inGameScript = &hud.AddComponent<InGameScript>();
    ui.inGameScript->rec = hud.GetComponent<RectTransform>();
    BuildTimer(kit, hud, ui);

    GameObject& plate = kit.scene.CreateObject("LevelPlate", &hud);
    ui.screenLayout->plate = &kit.Place(plate, {0.0f, 1.0f}, {455, -38}, {280, 56});
    kit.Picture(plate, "plate", Color{0.1f, 0.16f, 0.25f, 0.85f}).raycastTarget = false;
    ui.inGameScript->levelText = &kit.Label(plate, "", 30);
    ui.inGameScript->levelText->bold = true;
    // Level numbers past 150 are written out in full; the line shrinks to its plate.
    plate.GetChildren().front()->AddComponent<ShrinkToFit>();

    HudButtonsBuilder::Build(kit, hud, *ui.inGameScript, *ui.screenLayout);
    return hud;
}

void HudBuilder::BuildTimer(const InterfaceKit& kit, GameObject& hud, GameInterface& ui) {
    GameObject& timerFrame = kit.scene.CreateObject("TimerBar", &hud);
    auto& frameRect = kit.Place(timerFrame, {0.0f, 1.0f}, {0, -38}, {300, 34});
    frameRect.pivot = {0.0f, 0.5f};
    ui.screenLayout->timer = &frameRect;
    kit.Picture(timerFrame, "timer_frame", Color{0.1f, 0.1f, 0.15f, 0.9f}).raycastTarget = false;
    GameObject& timerFill = kit.scene.CreateObject("Fill", &timerFrame);
    auto& fillRect = timerFill.AddComponent<RectTransform>();
    fillRect.Stretch();
    fillRect.sizeDelta = {-14, -14};
    Image& fill = kit.Picture(timerFill, "timer_fill", InterfaceColours::green);
    fill.type = Image::Type::Filled;
    fill.raycastTarget = false;
    ui.barScript = &timerFrame.AddComponent<bar>();
    ui.barScript->barImage = &fill;
}

}  // namespace pawpath
