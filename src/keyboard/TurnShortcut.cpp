#include "keyboard/TurnShortcut.h"

#include "flow/camera/CameraPos.h"
#include "flow/screens/InGameScript.h"
#include "flow/MainObjControl.h"
#include "platform/Scene.h"

namespace pawpath {

void TurnShortcut::Update() {
    if (!hud) return;
    if (portraitAtStart) {
        // A portrait start is first turned to landscape and fitted; pressing
        // before that would read the screen as it was held, not as it is.
        const MainObjControl* holder = MainObjControl::Instant();
        const CameraPos* fitter = holder ? holder->camScript : nullptr;
        if (fitter && fitter->GetFitCount() == 0) return;
        portraitAtStart = false;
        if (!CameraPos::IsScreenPortrait(GetScene())) hud->RotationGame();
        return;
    }
    if (followScreen) {
        // From the first frame: the start's fit waits for the placement it
        // asked for, and a screen that cannot turn would keep it waiting.
        const MainObjControl* holder = MainObjControl::Instant();
        const CameraPos* fitter = holder ? holder->camScript : nullptr;
        if (fitter) {
            // Once per change of shape, so the turn button still turns the
            // view until the screen changes again.
            const bool landscape = !CameraPos::IsScreenPortrait(GetScene());
            if (followedLandscape != landscape) {
                followedLandscape = landscape;
                if (fitter->IsLandscapePlacement() != landscape) hud->TurnGame(landscape);
            }
        }
    }
    if (GetScene().GetInput().GetKeyDown('o')) hud->RotationGame();
}

}  // namespace pawpath
