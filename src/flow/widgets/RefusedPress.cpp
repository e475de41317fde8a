#include "flow/widgets/RefusedPress.h"

#include <utility>

#include "effects/UIShaker.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"

namespace pawpath {

namespace {

// Two quick swings, about as long as the refusal sound.
constexpr float kSwingSeconds = 0.14f;
constexpr float kDegrees = 12.0f;
constexpr int kSwings = 2;

}  // namespace

RefusedPress& RefusedPress::Attach(platform::Button& button, std::function<void()> onDisabledClick) {
    platform::GameObject& object = button.GetGameObject();
    if (!object.GetComponent<UIShaker>()) object.AddComponent<UIShaker>(false);
    RefusedPress& refused = object.AddComponent<RefusedPress>();
    refused.button = &button;
    refused.onDisabledClick = std::move(onDisabledClick);
    return refused;
}

void RefusedPress::Shake(platform::GameObject* object) {
    if (!object) return;
    if (UIShaker* shaker = object->GetComponent<UIShaker>()) shaker->ShakeOnce(kSwingSeconds, kDegrees, kSwings);
}

void RefusedPress::OnPointerClick(const platform::PointerEvent&) {
    // An interactable button acts itself; its action refuses and shakes if it must.
    if (!button || button->interactable || !IsActiveAndEnabled() || !onDisabledClick) return;
    onDisabledClick();
}

}  // namespace pawpath
