#include "flow/widgets/SelectLevelClickButton.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/ui/Button.h"
#include "services/PlaySound.h"

namespace pawpath {

using platform::Vector3;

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
    float elapsed = 0.0f;
    while (elapsed < timeZoomOut) {
        GetTransform().localScale = Vector3::Lerp({1, 1, 1}, scaleZoom, elapsed / timeZoomOut);
        elapsed += GetTime().unscaledDeltaTime;
        co_await platform::NextFrame{};
    }
    if (playClick) PlaySound(TypeAudio::SoundClick);
    elapsed = 0.0f;
    while (elapsed < timeZoomIn) {
        GetTransform().localScale = Vector3::Lerp(scaleZoom, {1, 1, 1}, elapsed / timeZoomIn);
        elapsed += GetTime().unscaledDeltaTime;
        co_await platform::NextFrame{};
    }
    // Settled exactly, so the table does not keep a button a hair too big.
    GetTransform().localScale = {1, 1, 1};
    co_await platform::WaitForSeconds{0.3};
    running = false;
}

}  // namespace pawpath
