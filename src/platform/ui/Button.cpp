/*
 * Pointer events set the pressed flag and a click runs the bound actions. The tint is worked out
 * anew from the pressed and interactable flags after a press, a release or a disable and on every
 * update, so a direct change to interactable shows at the next update.
 */
#include "platform/ui/Button.h"

#include "platform/ObjectParts.h"
#include "platform/ui/Graphic.h"

namespace pawpath::platform {

void Button::RegisterKind(ObjectParts& parts, ComponentLists&) {
    if (!parts.button) parts.button = this;
}

void Button::Invoke() {
    // An action may bind or drop actions; only those bound at the click run.
    const std::size_t count = onClick.size();
    for (std::size_t i = 0; i < count && i < onClick.size(); ++i) {
        if (onClick[i]) onClick[i]();
    }
}

void Button::OnPointerDown(const PointerEvent&) {
    pressed = interactable;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable && IsActiveAndEnabled()) Invoke();
}

void Button::OnDisable() {
    // Otherwise a button disabled while held could still look pressed when it returns.
    pressed = false;
    ApplyTint();
}

void Button::Update() { ApplyTint(); }

void Button::ApplyTint() {
    if (!targetGraphic) return;
    if (!interactable) targetGraphic->tint = disabledColor;
    else if (pressed) targetGraphic->tint = pressedColor;
    else targetGraphic->tint = normalColor;
}

}  // namespace pawpath::platform
