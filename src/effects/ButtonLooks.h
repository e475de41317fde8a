// The looks of a pressable interface piece: lit while a pointer hovers it,
// sunk while it is held, greyed when it cannot be pressed. Pictures, not
// tints, so each look can have its own light and shadow.
#pragma once

#include "platform/Component.h"
#include "platform/render/Sprite.h"

namespace pawpath::platform {
class Button;
class Image;
}  // namespace pawpath::platform

namespace pawpath {

class ButtonLooks : public platform::Component {
public:
    struct Set {
        platform::Sprite normal;
        platform::Sprite hover;
        platform::Sprite pressed;
    };

    platform::Image* image = nullptr;
    platform::Button* button = nullptr;
    Set looks;
    platform::Sprite disabled;

    // Another set of looks, shown at once (a level button that becomes the
    // current one).
    void Use(const Set& set);

    // Call after the button's interactable flag changed: the flag has no
    // event of its own, and polling it every frame for every button would
    // make the frame cost what exists rather than what changed.
    void Refresh();
    bool IsHovered() const { return hovered; }

    void OnPointerEnter(const platform::PointerEvent&) override;
    void OnPointerExit(const platform::PointerEvent&) override;
    void OnPointerDown(const platform::PointerEvent&) override;
    void OnPointerUp(const platform::PointerEvent&) override;
    void OnDisable() override;

private:
    bool hovered = false;
    bool held = false;
};

}  // namespace pawpath
