#include "flow/widgets/UndoButton.h"

#include "flow/screens/InGameScript.h"
#include "flow/MainCanvas.h"
#include "flow/MainObjControl.h"
#include "flow/MainState.h"
#include "persistence/Statistics.h"
#include "platform/Scene.h"
#include "rules/TypeAction.h"
#include "services/PlaySound.h"

namespace pawpath {

bool UndoButton::Press() {
    if (MainState::state != MainState::State::Ingame || !MainState::allowButton) return false;
    const MainObjControl* holder = MainObjControl::Instant();
    MainCanvas* canvas = MainCanvas::Main();
    if (!holder || !holder->typeAction || !canvas || !canvas->inGameScript) return false;
    TypeAction& rules = *holder->typeAction;
    // Tested before the hint is paid, so a refused undo costs nothing.
    if (!rules.CanUndo() || !canvas->inGameScript->SpendHint()) {
        PlaySound(TypeAudio::SoundFalse);
        return false;
    }
    rules.Undo();
    Statistics::CountUndo();
    PlaySound(TypeAudio::SoundClick);
    return true;
}

void UndoButton::Update() {
    const platform::Input& input = GetScene().GetInput();
    // U, or Ctrl+Z as on any desktop. A plain Z is left alone: it sits next
    // to the keys players rest on, and an undo costs a hint.
    if (input.GetKeyDown('u') || input.GetCtrlKeyDown('z')) Press();
}

}  // namespace pawpath
