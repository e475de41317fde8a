/*
 * Each handler updates the hover and hold flags and then calls Refresh, which derives the sprite
 * from them and the button's interactable flag.
 */
#include "effects/ButtonLooks.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace pawpath {

void ButtonLooks::Use(const Set& set) {
    looks = set;
    Refresh();
}

void ButtonLooks::Refresh() {
    if (!image) return;
    const bool usable = !button || button->interactable;
    const platform::Sprite* look = &looks.normal;
    // The order is the priority: a held button that is also hovered shows pressed.
    if (!usable) look = &disabled;
    else if (held) look = &looks.pressed;
    else if (hovered) look = &looks.hover;
    // A piece the sheet lacks keeps the resting look.
    image->sprite = look->IsValid() ? *look : looks.normal;
}

void ButtonLooks::OnPointerEnter(const platform::PointerEvent&) {
    hovered = true;
    Refresh();
}

void ButtonLooks::OnPointerExit(const platform::PointerEvent&) {
    hovered = false;
    held = false;
    Refresh();
}

void ButtonLooks::OnPointerDown(const platform::PointerEvent&) {
    held = true;
    Refresh();
}

void ButtonLooks::OnPointerUp(const platform::PointerEvent&) {
    held = false;
    Refresh();
}

// No exit or release may reach a disabled button, so stale flags would bring it back lit or sunk.
void ButtonLooks::OnDisable() {
    hovered = false;
    held = false;
    Refresh();
}

}  // namespace pawpath
