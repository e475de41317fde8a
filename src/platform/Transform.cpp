#include "platform/Transform.h"

#include "platform/GameObject.h"

namespace pawpath::platform {

Transform* Transform::GetParent() const {
    GameObject* parent = owner.GetParent();
    return parent ? &parent->transform : nullptr;
}

Matrix4 Transform::GetLocalMatrix() const {
    return Matrix4::TRS(localPosition, localEulerAngles, localScale);
}

Matrix4 Transform::GetLocalToWorld() const {
    Matrix4 m = GetLocalMatrix();
    for (const Transform* p = GetParent(); p; p = p->GetParent()) m = p->GetLocalMatrix() * m;
    return m;
}

Vector3 Transform::GetPosition() const {
    const Transform* parent = GetParent();
    return parent ? parent->GetLocalToWorld().MultiplyPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = GetParent();
    localPosition = parent ? parent->GetWorldToLocal().MultiplyPoint(world) : world;
}

float Transform::GetWorldRotationZ() const {
    float z = localEulerAngles.z;
    for (const Transform* p = GetParent(); p; p = p->GetParent()) z += p->localEulerAngles.z;
    return z;
}

Vector3 Transform::GetLossyScale() const {
    Vector3 s = localScale;
    for (const Transform* p = GetParent(); p; p = p->GetParent()) {
        s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    }
    return s;
}

}  // namespace pawpath::platform
