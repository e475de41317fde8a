/*
 * Lays the backdrop over the camera's view, sized from its orthographic half-height and aspect;
 * without a camera, the transform stays as it was.
 */
#include "flow/camera/BgScale.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/ScreenSize.h"

namespace pawpath {

void BgScale::Fit() {
    const platform::Camera* camera = cam ? cam : platform::Camera::GetMain(GetScene());
    if (!camera) return;
    const float o = camera->orthographicSize;
    const float a = camera->GetAspect(platform::GetScreenSize(GetScene()));
    platform::Transform& t = GetTransform();
    const platform::Transform& view = camera->GetTransform();
    const platform::Vector3 centre = view.GetPosition();
    // Only x and y follow the camera; the backdrop's own z keeps its depth.
    t.SetPosition({centre.x, centre.y, t.GetPosition().z});
    t.localEulerAngles = {0.0f, 0.0f, view.GetWorldRotationZ()};

    const auto* renderer = GetGameObject().GetComponent<platform::SpriteRenderer>();
    if (!renderer || !renderer->sprite.IsValid()) {
        t.localScale = {2.0f * o * a, 2.0f * o, 1.0f};
        return;
    }
    const platform::Vector2 size = renderer->sprite.WorldSize();
    // The larger ratio covers both sides: a 20 x 10 view and a 4 x 4 picture give max(5, 2.5) = 5.
    const float cover = std::max(2.0f * o * a / size.x, 2.0f * o / size.y);
    t.localScale = {cover, cover, 1.0f};
}

}  // namespace pawpath
