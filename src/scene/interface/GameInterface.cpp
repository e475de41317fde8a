/*
 * Builds the main canvas and every screen on it, then returns pointers to their scripts. Builders
 * run from back to front, since later children draw over earlier ones, and each fills its own
 * fields of the shared GameInterface. The HUD must come first, because the level select screen and
 * both questions use its script. Layout and keyboard focus are connected once the covers exist,
 * and hiding everything but the HUD comes last.
 */
#include "scene/interface/GameInterface.h"

#include "flow/layout/ScreenLayout.h"
#include "flow/screens/InGameScript.h"
#include "flow/screens/SelectLevelScript.h"
#include "keyboard/KeyboardFocus.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scene/interface/EndPanelBuilder.h"
#include "scene/interface/HudBuilder.h"
#include "scene/interface/InterfaceKit.h"
#include "scene/interface/PauseBuilder.h"
#include "scene/interface/QuestionBuilder.h"
#include "scene/interface/SelectLevelBuilder.h"

namespace pawpath {

using platform::GameObject;

GameInterface GameInterface::Build(platform::Scene& scene, const GameAssets& assets, const GameTuning& tuning,
                                   LanguageSetup& language) {
    const InterfaceKit kit{scene, assets, language};
    GameInterface ui;

    GameObject& canvas = scene.CreateObject("Canvas");
    // Above the board cover of FeedbackInterface, whose canvas has order 5.
    canvas.AddComponent<platform::Canvas>().sortingOrder = 10;
    auto& scaler = canvas.AddComponent<platform::CanvasScaler>();
    scaler.referenceResolution = kReferenceResolution;
    scaler.matchWidthOrHeight = kMatchWidthOrHeight;
    // Added before any builder runs, because the HUD's builders write their rectangles straight
    // into it.
    ui.screenLayout = &canvas.AddComponent<ScreenLayout>();
    ui.screenLayout->canvas = canvas.GetComponent<platform::Canvas>();

    // Made in the order they stand, back to front.
    GameObject& hud = HudBuilder::Build(kit, canvas, ui);
    GameObject& blockerTop = PauseBuilder::BuildBlocker(kit, canvas, "BlockTop");
    GameObject& blockerBoard = PauseBuilder::BuildBlocker(kit, canvas, "BlockBoard");
    GameObject& select = SelectLevelBuilder::Build(kit, canvas, tuning, *ui.inGameScript, ui);
    // The questions' actions copy this pointer rather than refer to ui, which is a local that ends
    // with this function.
    InGameScript* hudScript = ui.inGameScript;
    GameObject& askPanel = QuestionBuilder::Build(kit, canvas, {"AskNewGame", "ask.new.title", "ask.new.message",
                                                                [hudScript] { hudScript->OKReplay(); },
                                                                [hudScript] { hudScript->Cancel(); }});
    hudScript->askPanel = &askPanel;
    GameObject& askQuit = QuestionBuilder::Build(kit, canvas, {"AskQuit", "ask.quit.title", "ask.quit.message",
                                                               [hudScript] { hudScript->AskExitOK(); },
                                                               [hudScript] { hudScript->AskExitCancel(); }});
    hudScript->askQuit = &askQuit;
    GameObject& pauseCover = PauseBuilder::Build(kit, canvas, blockerTop, blockerBoard, ui);
    GameObject& winCover = EndPanelBuilder::BuildWin(kit, canvas, ui);
    GameObject& lostCover = EndPanelBuilder::BuildLose(kit, canvas, ui);
    // Each cover's first child is its panel.
    for (GameObject* cover : {&askPanel, &askQuit, &pauseCover, &winCover, &lostCover}) {
        // A cover must have a child, and that child a RectTransform; neither is checked here.
        ui.screenLayout->AddPanel(*cover->GetChildren().front()->GetComponent<platform::RectTransform>());
    }

    // The keyboard's ring, over everything else on the canvas.
    GameObject& ring = scene.CreateObject("FocusRing", &canvas);
    auto& ringRect = ring.AddComponent<platform::RectTransform>();
    kit.Picture(ring, "focus_ring", platform::Color{1.0f, 0.85f, 0.2f, 0.6f}).raycastTarget = false;
    ui.keyboardFocus = &canvas.AddComponent<KeyboardFocus>();
    ui.keyboardFocus->ring = &ringRect;
    ui.keyboardFocus->table = ui.selectLevelScript;
    // Listed from front to back, the reverse of the order they were made in, so an open cover
    // comes before what it hides. The HUD is last, and ExtrasInterface later puts its own two
    // layers at the front.
    ui.keyboardFocus->layers = {&lostCover, &winCover, &pauseCover, &askQuit, &askPanel, &select, &hud};

    for (GameObject* hidden :
         {&blockerTop, &blockerBoard, &select, &askPanel, &askQuit, &pauseCover, &winCover, &lostCover, &ring}) {
        hidden->SetActive(false);
    }
    // Returned by value: the struct holds only pointers to components that live in the scene, so
    // copying it copies no part of the interface.
    return ui;
}

}  // namespace pawpath
