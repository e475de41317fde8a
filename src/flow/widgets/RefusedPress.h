// A button's answer to a press it will not take: it shakes its "no", and a
// click on it while it shows disabled asks its action anyway, which then
// refuses the way it does for a key (with a shake, and a sound where the
// action has one), instead of nothing at all.
#pragma once

#include <functional>

#include "platform/Component.h"

namespace pawpath::platform {
class Button;
class GameObject;
}  // namespace pawpath::platform

namespace pawpath {

class RefusedPress : public platform::Component {
public:
    platform::Button* button = nullptr;
    std::function<void()> onDisabledClick;

    // Gives the button a shaker at rest and this answer; `onDisabledClick`
    // is usually the button's own action.
    static RefusedPress& Attach(platform::Button& button, std::function<void()> onDisabledClick);
    // The button's quick "no"; nothing for an object without a shaker or
    // one not on screen.
    static void Shake(platform::GameObject* object);

    void OnPointerClick(const platform::PointerEvent&) override;
};

}  // namespace pawpath
