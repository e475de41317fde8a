#include "flow/screens/ListenBackButton.h"

#include "flow/screens/InGameScript.h"
#include "flow/MainCanvas.h"
#include "flow/MainState.h"
#include "flow/screens/PauseScript.h"
#include "platform/Scene.h"
#include "rules/AutoSelect.h"

namespace pawpath {

void ListenBackButton::Update() {
    if (!GetScene().GetInput().GetBackKeyDown()) return;
    MainCanvas* canvas = MainCanvas::Main();
    if (!canvas || !canvas->pauseScript || !canvas->inGameScript) return;
    // The key backs out of whatever lies on top: the pause first, then a
    // question; only bare play opens the pause.
    if (canvas->pauseScript->IsShown()) {
        canvas->pauseScript->UnPause();
    } else if (canvas->inGameScript->IsAskPanelShown()) {
        canvas->inGameScript->Cancel();
    } else if (canvas->inGameScript->IsAskQuitShown()) {
        canvas->inGameScript->AskExitCancel();
    } else if (canvas->IsPlaying()) {
        // A game started to play itself gives the key to the auto-play.
        if (AutoSelect* autoPlay = AutoSelect::Main()) autoPlay->Toggle();
        else canvas->pauseScript->PauseGame();
    }
}

}  // namespace pawpath
