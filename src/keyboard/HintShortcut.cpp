/*
 * Calls the HUD's Find on the frame H goes down.
 */
#include "keyboard/HintShortcut.h"

#include "flow/screens/InGameScript.h"
#include "platform/Scene.h"

namespace pawpath {

void HintShortcut::Update() {
    if (hud && GetScene().GetInput().GetKeyDown('h')) hud->Find();
}

}  // namespace pawpath
