#include "scene/interface/HudBuilder.h"

#include "flow/screens/InGameScript.h"
#include "flow/timer/TimerBarPos.h"
#include "flow/timer/bar.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/GameTuning.h"
#include "scene/interface/GameInterface.h"
#include "scene/interface/HudButtonsBuilder.h"
#include "scene/interface/InterfaceColours.h"
#include "scene/interface/InterfaceKit.h"

namespace pawpath {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;

GameObject& HudBuilder::Build(const InterfaceKit& kit, GameObject& canvas, const GameTuning& tuning,
                              platform::Camera& camera, GameInterface& ui) {
    // The HUD along the top edge: the timer bar at the left, the level line
    // in the middle, the buttons at the right.
    GameObject& hud = kit.scene.CreateObject("InGame", &canvas);
    hud.AddComponent<RectTransform>().Stretch();
    ui.inGameScript = &hud.AddComponent<InGameScript>();
    ui.inGameScript->rec = hud.GetComponent<RectTransform>();
    BuildTimer(kit, hud, tuning, camera, ui);

    // The plate sits beside the timer rather than in the middle, so the two
    // fit across a tall phone held upright (some 620 units) as they do
    // across a landscape screen.
    GameObject& plate = kit.scene.CreateObject("LevelPlate", &hud);
    kit.Place(plate, {0.0f, 1.0f}, {455, -38}, {260, 56});
    kit.Picture(plate, "plate", Color{0.1f, 0.16f, 0.25f, 0.85f}).raycastTarget = false;
    ui.inGameScript->levelText = &kit.Label(plate, "", 30);
    ui.inGameScript->levelText->bold = true;

    HudButtonsBuilder::Build(kit, hud, *ui.inGameScript);
    return hud;
}

void HudBuilder::BuildTimer(const InterfaceKit& kit, GameObject& hud, const GameTuning& tuning,
                            platform::Camera& camera, GameInterface& ui) {
    GameObject& timerFrame = kit.scene.CreateObject("TimerBar", &hud);
    auto& frameRect = kit.Place(timerFrame, {0.0f, 1.0f}, {0, -38}, {300, 34});
    frameRect.pivot = {0.0f, 0.5f};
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
    auto& barPos = timerFrame.AddComponent<TimerBarPos>();
    barPos.cam = &camera;
    barPos.moveIn = tuning.timerBarMoveIn;
}

}  // namespace pawpath
