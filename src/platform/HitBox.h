// A world object's pressable area: a rectangle in the object's own plane
// (local units, centred on `center`). Of several boxes under the pointer the
// one with the highest sorting order takes the press, so by default a box
// follows the sorting order of the sprite drawn on its object.
#pragma once

#include <optional>

#include "platform/render/Camera.h"
#include "platform/Component.h"
#include "platform/math/Vector2.h"

namespace pawpath::platform {

class Renderer;

class HitBox : public Component {
public:
    void RegisterKind(ObjectParts& parts, ComponentLists& lists) override;
    Vector2 center{0, 0};
    Vector2 size{1, 1};
    bool enabled = true;
    std::optional<int> sortingOrder;      // when set, wins over the renderer's
    const Renderer* orderFrom = nullptr;  // when empty: a SpriteRenderer on the same object

    int GetSortingOrder() const;
    // Un-projects the pointer through the camera onto the object's plane.
    bool Hit(const Camera::Projection& camera, Vector2 screen) const;
};

}  // namespace pawpath::platform
