#include "scene/interface/HudButtonsBuilder.h"

#include "flow/layout/ScreenLayout.h"
#include "flow/screens/InGameScript.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/interface/InterfaceColours.h"
#include "scene/interface/InterfaceKit.h"
#include "flow/widgets/MusicButton.h"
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
}  // namespace

void HudButtonsBuilder::Build(const InterfaceKit& kit, GameObject& hud, InGameScript& hudScript,
                              ScreenLayout& layout) {
    hudScript.soundOnTexture = kit.Art("icon_sound_on");
    hudScript.SoundOffTexture = kit.Art("icon_sound_off");
    GameObject& landscape = kit.scene.CreateObject("Landscape", &hud);
    landscape.AddComponent<RectTransform>().Stretch();
    Row(kit, landscape, hudScript, true, layout);
    GameObject& portrait = kit.scene.CreateObject("Portrait", &hud);
    portrait.AddComponent<RectTransform>().Stretch();
    GameObject& row = kit.scene.CreateObject("Buttons", &portrait);
    row.AddComponent<RectTransform>().Stretch();
    Row(kit, row, hudScript, false, layout);
    // The portrait rows' spacing, which the turn sets: the layout reads its
    // gap from it and places the buttons in centred rows itself, so the grid
    // holds no cells of its own.
    GameObject& spacing = kit.scene.CreateObject("RowSpacing", &portrait);
    spacing.AddComponent<RectTransform>().Stretch();
    auto& grid = spacing.AddComponent<platform::GridLayout>();
    grid.cellSize = {72, 75};
    grid.spacing = {50.0f, 0.0f};
    layout.landscape.panel = &landscape;
    layout.portrait.panel = &portrait;
    layout.portrait.spacing = &grid;
    portrait.SetActive(false);
    hudScript.landscapePanel = &landscape;
    hudScript.portraitPanel = &portrait;
    hudScript.glg = &grid;
}

void HudButtonsBuilder::Music(const InterfaceKit& kit, GameObject& parent, ScreenLayout::HudRow& row) {
    // Beside the sound switch, left of it; made after the row, so the keys
    // still meet the sound switch first.
    auto* rect = MusicToggle::Add(kit, parent, {-40.0f, -42.0f}).GetGameObject().GetComponent<RectTransform>();
    row.buttons.insert(row.buttons.begin(), rect);
}

void HudButtonsBuilder::Row(const InterfaceKit& kit, GameObject& parent, InGameScript& hudScript, bool landscape,
                            ScreenLayout& layout) {
    InGameScript* script = &hudScript;
    auto& rects = (landscape ? layout.landscape : layout.portrait).buttons;
    for (const HudButton& entry : kHudButtons) {
        const auto action = entry.action;
        platform::Button& button =
            kit.IconButton(parent, entry.name, entry.colour, InterfaceColours::blue, entry.icon, {1.0f, 1.0f},
                           {-40.0f, -42.0f}, [script, action] { (script->*action)(); });
        GameObject& object = button.GetGameObject();
        rects.push_back(object.GetComponent<RectTransform>());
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
    Music(kit, parent, landscape ? layout.landscape : layout.portrait);
}

}  // namespace pawpath
