// An orthographic camera. Its object's transform gives where it stands and how
// far it is turned about the view axis (the portrait board turns it 90°);
// orthographicSize is half the visible height in world units.
#pragma once

#include "platform/math/Color.h"
#include "platform/Component.h"
#include "platform/math/Matrix4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace pawpath::platform {

class Scene;

class Camera : public Component {
public:
    void RegisterKind(ObjectParts& parts, ComponentLists& lists) override;
    Camera();
    ~Camera() override;

    float orthographicSize = 5.0f;
    float aspect = 0.0f;  // width / height of the view; 0 or less follows the screen
    Color backgroundColor = Color::FromBytes(49, 77, 121);
    bool enabled = true;

    // Screen coordinates throughout: pixels, x right, y down, origin top-left.
    struct Projection {
        Matrix4 worldToView;   // camera frame without scale: x right, y up, z = view axis
        Matrix4 viewToWorld;
        float pixelsPerUnitX = 1.0f;
        float pixelsPerUnitY = 1.0f;
        Vector2 screenSize;

        Vector2 ToScreen(Vector3 world) const {
            const Vector3 v = worldToView.MultiplyPoint(world);
            return {screenSize.x * 0.5f + v.x * pixelsPerUnitX, screenSize.y * 0.5f - v.y * pixelsPerUnitY};
        }
        // The point under the pointer on the camera's own plane, and the way
        // the camera looks: together the ray that un-projects the pointer.
        Vector3 RayOrigin(Vector2 screen) const;
        Vector3 Forward() const { return viewToWorld.MultiplyVector({0, 0, 1}); }
        // Where the pointer's ray meets the plane z = 0 (the board's plane).
        Vector3 ToWorld(Vector2 screen) const;
    };

    float GetAspect(Vector2 screenSize) const;
    Projection GetProjection(Vector2 screenSize) const;
    Vector2 WorldToScreen(Vector3 world, Vector2 screenSize) const { return GetProjection(screenSize).ToScreen(world); }
    Vector3 ScreenToWorld(Vector2 screen, Vector2 screenSize) const { return GetProjection(screenSize).ToWorld(screen); }

    // The camera the scene is seen through: the first camera made in that
    // scene that is active and enabled; none when there is no such camera.
    static Camera* GetMain(const Scene& scene);
};

}  // namespace pawpath::platform
