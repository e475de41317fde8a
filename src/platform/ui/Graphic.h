// What images and texts share: a colour, an enabled flag, and whether the
// element catches pointer presses (a raycast target).
#pragma once

#include "platform/math/Color.h"
#include "platform/Component.h"
#include "platform/ObjectParts.h"

namespace pawpath::platform {

class Graphic : public Component {
public:
    enum class Kind { Image, Text };

    Color color = Color::White();
    bool enabled = true;        // disabled: neither drawn nor pressable; its children still are
    bool raycastTarget = true;  // catches presses, even when fully transparent

    // A button's state colour, multiplied into `color` when drawn. Kept apart
    // from `color` so that fades and tints never overwrite each other.
    Color tint = Color::White();

    Color GetDrawColor() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }
    bool IsVisible() const { return enabled && IsActiveAndEnabled(); }
    Kind GetKind() const { return kind; }
    void RegisterKind(ObjectParts& parts, ComponentLists&) override { parts.graphics.push_back(this); }

protected:
    explicit Graphic(Kind kind) : kind(kind) {}

private:
    Kind kind;
};

}  // namespace pawpath::platform
