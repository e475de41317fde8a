/*
 * Finds the scene's main camera and converts between world positions and screen pixels.
 * GetProjection freezes the camera's placement and the screen size into one value, which can then
 * convert many points without asking the camera again.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/ComponentLists.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace pawpath::platform {

void Camera::RegisterKind(ObjectParts&, ComponentLists& lists) {
    lists.cameras.push_back(this);
}

namespace {
Vector3 Normalised(Vector3 v) {
    const float len = v.Magnitude();
    return len > 0.0f ? v * (1.0f / len) : v;
}
}  // namespace

Camera::Camera() = default;

Camera::~Camera() = default;

Camera* Camera::GetMain(const Scene& scene) {
    for (Camera* c : scene.GetCameras()) {
        if (c->enabled && c->IsActiveAndEnabled()) return c;
    }
    return nullptr;
}

float Camera::GetAspect(Vector2 screenSize) const {
    if (aspect > 0.0f) return aspect;
    return screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
}

Camera::Projection Camera::GetProjection(Vector2 screenSize) const {
    // A camera's scale never changes what it shows, so the frame keeps only
    // the axes' directions.
    Matrix4 frame = GetTransform().GetLocalToWorld();
    for (int col = 0; col < 3; ++col) {
        // A zero-length axis stays zero instead of dividing by zero.
        const Vector3 axis = Normalised({frame.m[0][col], frame.m[1][col], frame.m[2][col]});
        frame.m[0][col] = axis.x;
        frame.m[1][col] = axis.y;
        frame.m[2][col] = axis.z;
    }
    Projection p;
    p.viewToWorld = frame;
    p.worldToView = frame.InverseAffine();
    p.screenSize = screenSize;
    const float halfHeight = std::max(orthographicSize, 1e-6f);
    const float halfWidth = halfHeight * GetAspect(screenSize);
    // On a 1920x1080 screen with size 5 and no fixed aspect, halfWidth is 8.89 and both scales are
    // 108 pixels per unit. A fixed aspect that differs from the screen's makes the two scales
    // differ.
    p.pixelsPerUnitX = screenSize.x * 0.5f / halfWidth;
    p.pixelsPerUnitY = screenSize.y * 0.5f / halfHeight;
    return p;
}

Vector3 Camera::Projection::RayOrigin(Vector2 screen) const {
    const Vector3 view{(screen.x - screenSize.x * 0.5f) / pixelsPerUnitX,
                       (screenSize.y * 0.5f - screen.y) / pixelsPerUnitY, 0.0f};
    return viewToWorld.MultiplyPoint(view);
}

Vector3 Camera::Projection::ToWorld(Vector2 screen) const {
    Vector3 p = RayOrigin(screen);
    const Vector3 f = Forward();
    // Slides along the view direction until z is 0: from z = -10 with f.z = 1 it moves 10 units. A
    // ray parallel to the plane never meets it, so the origin's x and y are kept.
    if (f.z > 1e-6f || f.z < -1e-6f) p = p + f * (-p.z / f.z);
    p.z = 0.0f;
    return p;
}

}  // namespace pawpath::platform
