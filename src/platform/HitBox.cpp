/*
 * Carries the camera's ray into the object's local space to test a screen point against the
 * rectangle, and finds the order by which overlapping boxes compete.
 */
#include "platform/HitBox.h"

#include <cmath>

#include "platform/ComponentLists.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace pawpath::platform {

void HitBox::RegisterKind(ObjectParts&, ComponentLists& lists) {
    lists.hitBoxes.push_back(this);
}

// Looked up afresh on each call, so a later change to the sprite's order also moves the box.
int HitBox::GetSortingOrder() const {
    if (sortingOrder) return *sortingOrder;
    if (orderFrom) return orderFrom->sortingOrder;
    if (const SpriteRenderer* r = GetGameObject().GetComponent<SpriteRenderer>()) return r->sortingOrder;
    return 0;
}

bool HitBox::Hit(const Camera::Projection& camera, Vector2 screen) const {
    const Matrix4 toLocal = GetTransform().GetWorldToLocal();
    const Vector3 origin = toLocal.MultiplyPoint(camera.RayOrigin(screen));
    const Vector3 direction = toLocal.MultiplyVector(camera.Forward());
    // A box seen edge-on (turned a quarter about x or y) cannot be pressed.
    if (std::fabs(direction.z) < 1e-6f) return false;
    // The ray meets the local plane z = 0 here: from z = -10 with direction z 2, the factor is 5.
    const Vector3 p = origin + direction * (-origin.z / direction.z);
    // A negative size counts like a positive one.
    const float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    return std::fabs(p.x - center.x) <= hx && std::fabs(p.y - center.y) <= hy;
}

}  // namespace pawpath::platform
