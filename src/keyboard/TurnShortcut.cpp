#include "keyboard/TurnShortcut.h"

#include "flow/camera/CameraPos.h"
#include "flow/screens/InGameScript.h"
#include "flow/MainObjControl.h"
#include "platform/Scene.h"
#include "scene/GameScene.h"

namespace pawpath {

void TurnShortcut::Update() {
    if (!game || !game->inGameScript) return;
    if (portraitAtStart) {
        // A portrait start is first turned to landscape and fitted; pressing
        // before that would read the screen as it was held, not as it is.
        const CameraPos* fitter = game->holder ? game->holder->camScript : nullptr;
        if (fitter && fitter->GetFitCount() == 0) return;
        portraitAtStart = false;
        if (!CameraPos::IsScreenPortrait(GetScene())) game->inGameScript->RotationGame();
        return;
    }
    if (GetScene().GetInput().GetKeyDown('o')) game->inGameScript->RotationGame();
}

}  // namespace pawpath
