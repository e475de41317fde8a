#include "scene/interface/HudButtonsBuilder.h"

#include <iterator>

#include "flow/screens/InGameScript.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/interface/InterfaceColours.h"
#include "scene/interface/InterfaceKit.h"
#include "scene/interface/MusicToggle.h"

namespace pawpath {

using platform::GameObject;
using platform::RectTransform;

namespace {

struct HudButton {
    const char* name;
    const char* colour;
    const char* icon;
    void (InGameScript::*action)();
};

// The buttons in the order both layouts show them. The two occasional ones
// come first, so the everyday ones keep the places players (and the window
// scripts) know at the right edge. A new button is one more line here.
const HudButton kHudButtons[] = {
    {"Sound", "purple", "icon_sound_on", &InGameScript::SoundClick},
    {"Rate", "purple", "icon_rate", &InGameScript::RateClick},
    {"Hint", "green", "icon_hint", &InGameScript::Find},
    {"Pause", "blue", "icon_pause", &InGameScript::Pause},
    {"NewGame", "orange", "icon_new_game", &InGameScript::New},
    {"Rotate", "blue", "icon_rotate", &InGameScript::RotationGame},
    {"Exit", "red", "icon_exit", &InGameScript::ExitClick},
};
constexpr int kHudButtonCount = static_cast<int>(std::size(kHudButtons));

}  // namespace

void HudButtonsBuilder::Build(const InterfaceKit& kit, GameObject& hud, InGameScript& hudScript) {
    hudScript.soundOnTexture = kit.Art("icon_sound_on");
    hudScript.SoundOffTexture = kit.Art("icon_sound_off");
    GameObject& landscape = kit.scene.CreateObject("Landscape", &hud);
    landscape.AddComponent<RectTransform>().Stretch();
    Row(kit, landscape, hudScript, 85.0f, true);
    MusicToggle::Add(kit, landscape, {-40.0f - static_cast<float>(kHudButtonCount) * 85.0f, -42.0f});
    GameObject& portrait = kit.scene.CreateObject("Portrait", &hud);
    portrait.AddComponent<RectTransform>().Stretch();
    GameObject& row = kit.scene.CreateObject("Buttons", &portrait);
    // Two rows: seven buttons with the row's gaps are wider than a tall
    // phone held upright (some 620 units).
    auto& rowRect = kit.Place(row, {0.5f, 1.0f}, {0, -88}, {700, 150});
    rowRect.pivot = {0.5f, 1.0f};
    auto& grid = row.AddComponent<platform::GridLayout>();
    grid.cellSize = {72, 75};
    grid.spacing = {50.0f, 0.0f};
    grid.columnCount = 4;
    grid.childAlignment = platform::TextAnchor::MiddleCenter;
    Row(kit, row, hudScript, 0.0f, false);
    MusicToggle::Add(kit, row, {0, 0});
    portrait.SetActive(false);
    hudScript.landscapePanel = &landscape;
    hudScript.portraitPanel = &portrait;
    hudScript.glg = &grid;
}

void HudButtonsBuilder::Row(const InterfaceKit& kit, GameObject& parent, InGameScript& hudScript, float step,
                            bool landscape) {
    InGameScript* script = &hudScript;
    float x = -40.0f - static_cast<float>(kHudButtonCount - 1) * step;
    for (const HudButton& entry : kHudButtons) {
        const auto action = entry.action;
        platform::Button& button =
            kit.IconButton(parent, entry.name, entry.colour, InterfaceColours::blue, entry.icon, {1.0f, 1.0f},
                           {x, -42.0f}, [script, action] { (script->*action)(); });
        x += step;
        GameObject& object = button.GetGameObject();
        if (action == &InGameScript::Find) {
            GameObject& badge = kit.scene.CreateObject("Count", &object);
            kit.Place(badge, {1.0f, 1.0f}, {-6, -8}, {34, 31});
            kit.Picture(badge, "badge", InterfaceColours::red).raycastTarget = false;
            platform::Text& count = kit.Label(badge, "2", 20);
            count.bold = true;
            (landscape ? hudScript.findButton1 : hudScript.findButton2) = &object;
            (landscape ? hudScript.findText1 : hudScript.findText2) = &count;
        } else if (action == &InGameScript::SoundClick) {
            platform::Image* icon = object.GetChildren().front()->GetComponent<platform::Image>();
            (landscape ? hudScript.soundImage1 : hudScript.soundImage2) = icon;
        }
    }
}

}  // namespace pawpath
