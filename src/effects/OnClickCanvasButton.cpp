#include "effects/OnClickCanvasButton.h"

#include "effects/EffectControl.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/ui/Button.h"
#include "services/PlaySound.h"

namespace pawpath {

using platform::Routine;

namespace {
// After a click the button stays deaf this long, so one tap is one action.
constexpr float kRestSeconds = 0.3f;
}  // namespace

void OnClickCanvasButton::OnEnable() {
    running = false;
    GetTransform().localScale = {1, 1, 1};
}

void OnClickCanvasButton::OnPointerClick(const platform::PointerEvent&) { Press(); }

void OnClickCanvasButton::Press() {
    if (running || !IsActiveAndEnabled()) return;
    if (const auto* button = GetGameObject().GetComponent<platform::Button>(); button && !button->interactable) return;
    StartCoroutine(ButtonClick());
}

Routine OnClickCanvasButton::ButtonClick() {
    running = true;
    co_await EffectControl::ScaleBump(GetTransform(), {1, 1, 1}, scaleZoom, timeZoomOut);
    RunActions();
    PlaySound(TypeAudio::SoundClick);
    co_await EffectControl::ScaleBump(GetTransform(), scaleZoom, {1, 1, 1}, timeZoomIn);
    GetTransform().localScale = {1, 1, 1};
    // Unscaled: on the pause panel game time stands still, and a wait on it
    // would leave the button deaf until the game runs again.
    float rested = 0.0f;
    while (rested < kRestSeconds) {
        co_await platform::NextFrame{};
        rested += GetTime().unscaledDeltaTime;
    }
    running = false;
}

void OnClickCanvasButton::RunActions() {
    // An action may bind or drop actions; only those bound at the click run.
    const std::size_t count = onClick.size();
    for (std::size_t i = 0; i < count && i < onClick.size(); ++i) {
        if (onClick[i]) onClick[i]();
    }
}

}  // namespace pawpath
