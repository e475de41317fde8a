/*
 * Makes the pause dialog and, separately, the see-through layers that catch presses. The blockers
 * are made first and handed to Build, which gives them to the pause script.
 */
#include "scene/interface/PauseBuilder.h"

#include "flow/screens/PauseScript.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scene/interface/GameInterface.h"
#include "scene/interface/InterfaceColours.h"
#include "scene/interface/InterfaceKit.h"

namespace pawpath {

using platform::GameObject;

GameObject& PauseBuilder::BuildBlocker(const InterfaceKit& kit, GameObject& canvas, const char* name) {
    // Invisible, but a target: a press on it goes nowhere.
    GameObject& blocker = kit.scene.CreateObject(name, &canvas);
    blocker.AddComponent<platform::RectTransform>().Stretch();
    blocker.AddComponent<platform::Image>().color = platform::Color{0, 0, 0, 0};
    return blocker;
}

GameObject& PauseBuilder::Build(const InterfaceKit& kit, GameObject& canvas, GameObject& blockerTop,
                                GameObject& blockerBoard, GameInterface& ui) {
    GameObject& pausePanel = kit.Dialog(canvas, "Pause", "pause.title", {460, 280});
    // Dialog returns the panel, so the cover is its parent. The script sits on the cover, the root
    // of the whole dialog.
    GameObject& pauseCover = *pausePanel.GetParent();
    ui.pauseScript = &pauseCover.AddComponent<PauseScript>();
    ui.pauseScript->disbleIngameButton1 = &blockerTop;
    ui.pauseScript->disbleIngameButton2 = &blockerBoard;
    // The action captures the script's own pointer, so a later press does not need `ui` to exist.
    PauseScript* pause = ui.pauseScript;
    kit.WordButton(pausePanel, "Resume", "green", InterfaceColours::green, {0, -30}, "pause.resume",
                   [pause] { pause->UnPause(); });
    return pauseCover;
}

}  // namespace pawpath
