// Where an object stands: local position, Euler angles in degrees and scale
// relative to its parent; world values are derived on demand.
#pragma once

#include "platform/math/Matrix4.h"
#include "platform/math/Vector3.h"

namespace pawpath::platform {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 localPosition{0, 0, 0};
    Vector3 localEulerAngles{0, 0, 0};
    Vector3 localScale{1, 1, 1};

    GameObject& GetGameObject() const { return owner; }
    Transform* GetParent() const;

    Matrix4 GetLocalMatrix() const;
    Matrix4 GetLocalToWorld() const;
    Matrix4 GetWorldToLocal() const { return GetLocalToWorld().InverseAffine(); }

    Vector3 GetPosition() const;
    void SetPosition(Vector3 world);
    // World rotation about the view axis, in degrees: the sum of the z turns
    // of this object and its parents (the only turns a 2D game makes).
    float GetWorldRotationZ() const;
    Vector3 GetLossyScale() const;

    void Translate(Vector3 delta) { localPosition += delta; }
    void Rotate(Vector3 eulerDelta) { localEulerAngles += eulerDelta; }

private:
    GameObject& owner;
};

}  // namespace pawpath::platform
