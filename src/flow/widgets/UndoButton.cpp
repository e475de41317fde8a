#include "flow/widgets/UndoButton.h"

#include "effects/ButtonLooks.h"
#include "flow/screens/InGameScript.h"
#include "flow/screens/RelaxedMode.h"
#include "flow/widgets/RefusedPress.h"
#include "flow/MainCanvas.h"
#include "flow/MainObjControl.h"
#include "flow/MainState.h"
#include "persistence/Statistics.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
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
        for (platform::Button* button : buttons) {
            if (button) RefusedPress::Shake(&button->GetGameObject());
        }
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
    ShowUsable();
}

void UndoButton::ShowUsable() {
    const MainObjControl* holder = MainObjControl::Instant();
    const MainCanvas* canvas = MainCanvas::Main();
    if (!holder || !holder->typeAction || !canvas || !canvas->inGameScript) return;
    // Only what the player can change shows here; a slide or a removal under
    // way refuses a press for a moment but is no reason to grey the button.
    const bool paid = RelaxedMode::IsOn() || canvas->inGameScript->GetFindInt() > 0;
    const int usable = !holder->typeAction->undoHistory.IsEmpty() && paid ? 1 : 0;
    if (usable == shownUsable) return;
    shownUsable = usable;
    for (platform::Button* button : buttons) {
        if (!button) continue;
        button->interactable = usable == 1;
        if (auto* looks = button->GetGameObject().GetComponent<ButtonLooks>()) looks->Refresh();
    }
}

}  // namespace pawpath
