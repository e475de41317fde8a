/*
 * Plays the click bump as one coroutine guarded by a flag: further presses are refused until it
 * clears, about 0.6 seconds after the first.
 */
#include "flow/widgets/SelectLevelClickButton.h"

#include "effects/EffectControl.h"
#include "platform/GameObject.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/ui/Button.h"
#include "services/PlaySound.h"

namespace pawpath {


// Hiding the object stops the coroutine midway, so what its end would have restored is reset here;
// a flag left set would refuse every later press.
void SelectLevelClickButton::OnEnable() {
    running = false;
    GetTransform().localScale = {1, 1, 1};
}

void SelectLevelClickButton::OnPointerClick(const platform::PointerEvent&) { Press(); }

void SelectLevelClickButton::Press() {
    if (running || !IsActiveAndEnabled()) return;
    if (const auto* button = GetGameObject().GetComponent<platform::Button>(); button && !button->interactable) return;
    StartCoroutine(ButtonClick());
}

platform::Routine SelectLevelClickButton::ButtonClick() {
    running = true;
    co_await EffectControl::ScaleBump(GetTransform(), {1, 1, 1}, scaleZoom, timeZoomOut);
    if (playClick) PlaySound(TypeAudio::SoundClick);
    co_await EffectControl::ScaleBump(GetTransform(), scaleZoom, {1, 1, 1}, timeZoomIn);
    // Settled exactly, so the table does not keep a button a hair too big.
    GetTransform().localScale = {1, 1, 1};
    // The flag outlasts the visible bump by this pause.
    co_await platform::WaitForSeconds{0.3};
    running = false;
}

}  // namespace pawpath
