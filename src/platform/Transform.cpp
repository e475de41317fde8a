/*
 * Works out world position, turn and scale by walking up the chain of parents. GetLocalToWorld
 * keeps its matrix and first asks the parent for its own, so one call refreshes the chain from the
 * root down. GetPosition and SetPosition go through the parent's matrix or its inverse, while
 * rotation and scale are gathered from the local values alone.
 */
#include "platform/Transform.h"

#include <cstring>

#include "platform/GameObject.h"

namespace pawpath::platform {

namespace {
// Bit for bit, so that a NaN never passes for unchanged and -0 and 0 count as different.
bool SameBits(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }
}  // namespace

Transform* Transform::GetParent() const {
    GameObject* parent = owner.GetParent();
    return parent ? &parent->transform : nullptr;
}

Matrix4 Transform::GetLocalMatrix() const {
    return Matrix4::TRS(localPosition, localEulerAngles, localScale);
}

const Matrix4& Transform::GetLocalToWorld() const {
    const Transform* parent = GetParent();
    // This call must come before worldVersion is read below: it may remake the parent's matrix and
    // raise that number.
    const Matrix4* parentWorld = parent ? &parent->GetLocalToWorld() : nullptr;
    const std::uint64_t parentVersion = parent ? parent->worldVersion : 0;
    if (cacheValid && madeUnder == parent && madeUnderVersion == parentVersion &&
        SameBits(madeFromPosition, localPosition) && SameBits(madeFromAngles, localEulerAngles) &&
        SameBits(madeFromScale, localScale)) {
        return world;
    }
    world = parentWorld ? *parentWorld * GetLocalMatrix() : GetLocalMatrix();
    madeFromPosition = localPosition;
    madeFromAngles = localEulerAngles;
    madeFromScale = localScale;
    madeUnder = parent;
    madeUnderVersion = parentVersion;
    cacheValid = true;
    // Children compare this number with their madeUnderVersion, so raising it makes them rebuild
    // on their next use.
    ++worldVersion;
    return world;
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
        // Multiplied axis by axis, leaving out any skew that turned parents bring.
        s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    }
    return s;
}

}  // namespace pawpath::platform
