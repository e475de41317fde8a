#include "scene/interface/SelectLevelBuilder.h"

#include "flow/layout/ScreenLayout.h"
#include "flow/screens/InGameScript.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/widgets/AddSelectItem.h"
#include "flow/widgets/MainButton.h"
#include "flow/widgets/MusicButton.h"
#include "scene/interface/MusicToggle.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Text.h"
#include "scene/GameTuning.h"
#include "scene/interface/GameInterface.h"
#include "scene/interface/InterfaceColours.h"
#include "scene/interface/InterfaceKit.h"
#include "scene/interface/LevelButtonBuilder.h"

namespace pawpath {

using platform::Color;
using platform::GameObject;

GameObject& SelectLevelBuilder::Build(const InterfaceKit& kit, GameObject& canvas, const GameTuning& tuning,
                                      const InGameScript& hud, GameInterface& ui) {
    // The level select screen, a screen of its own: its cover hides the HUD
    // and the board entirely.
    GameObject& select = kit.Cover(canvas, "SelectLevel", 1.0f);
    ui.selectLevelScript = &select.AddComponent<SelectLevelScript>();
    ui.selectLevelScript->timeLimitOverride = tuning.levelTimeLimit;
    BuildHeader(kit, select, hud, ui);
    BuildTable(kit, select, ui);
    return select;
}

void SelectLevelBuilder::BuildHeader(const InterfaceKit& kit, GameObject& select, const InGameScript& hud,
                                     GameInterface& ui) {
    GameObject& selectTitle = kit.scene.CreateObject("Title", &select);
    ui.screenLayout->title = &kit.Place(selectTitle, {0.5f, 1.0f}, {0, -44}, {420, 76});
    kit.Picture(selectTitle, "ribbon", Color::FromBytes(236, 98, 140)).raycastTarget = false;
    kit.Words(selectTitle, "select.title", 32).bold = true;
    // The menu's own sound toggle; it shares the HUD's switch.
    platform::Button& menuSound = kit.IconButton(select, "Sound", "purple", InterfaceColours::blue, "icon_sound_on",
                                                 {1.0f, 1.0f}, {-60, -44}, [] {
                                                     if (MainButton* b = MainButton::Main()) b->ChangeSound();
                                                 });
    auto& mainButton = menuSound.GetGameObject().AddComponent<MainButton>();
    mainButton.soundOnTexture = hud.soundOnTexture;
    mainButton.SoundOffTexture = hud.SoundOffTexture;
    mainButton.soundImage = menuSound.GetGameObject().GetChildren().front()->GetComponent<platform::Image>();
    ui.screenLayout->menuSound = menuSound.GetGameObject().GetComponent<platform::RectTransform>();
    ui.screenLayout->menuMusic =
        MusicToggle::Add(kit, select, {-145, -44}).GetGameObject().GetComponent<platform::RectTransform>();
}

void SelectLevelBuilder::BuildTable(const InterfaceKit& kit, GameObject& select, GameInterface& ui) {
    SelectLevelScript& table = *ui.selectLevelScript;
    // The table scrolls in the space between the header and the banner.
    GameObject& viewport = kit.scene.CreateObject("Viewport", &select);
    auto& viewRect = viewport.AddComponent<platform::RectTransform>();
    viewRect.Stretch();
    viewRect.sizeDelta = {0, -(92.0f + 58.0f)};
    viewRect.anchoredPosition = {0, (58.0f - 92.0f) * 0.5f};
    ui.screenLayout->tableView = &viewRect;
    ui.screenLayout->table = &table;
    // Clear, but a target: a drag that starts between two buttons scrolls too.
    viewport.AddComponent<platform::Image>().color = Color{0, 0, 0, 0};
    table.scroll = &viewport.AddComponent<platform::ScrollArea>();
    GameObject& content = kit.scene.CreateObject("Content", &viewport);
    table.rec = &kit.Place(content, {0.5f, 1.0f}, {0, 0}, {0, 0});
    table.rec->pivot = {0.5f, 1.0f};
    table.scroll->content = table.rec;
    auto& builder = content.AddComponent<AddSelectItem>();
    // Ten a pass, fifteen passes: the 150 levels. How many fit a row is the
    // layout's business, which follows the screen's shape.
    builder.row = 10;
    builder.col = SelectLevelScript::kLevelCount / builder.row;
    builder.rec = table.rec;
    table.addScript = &builder;
    builder.item = LevelButtonBuilder::Template(kit, table);
}

}  // namespace pawpath
