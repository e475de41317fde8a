// Where an object stands: local position, Euler angles in degrees and scale
// relative to its parent; the world matrix is kept between frames and made
// again only when these values or a parent's have changed.
#pragma once

#include <cstdint>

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
    const Matrix4& GetLocalToWorld() const;
    Matrix4 GetWorldToLocal() const { return GetLocalToWorld().InverseAffine(); }

    Vector3 GetPosition() const;
    void SetPosition(Vector3 world);
    // World rotation about the view axis, in degrees: the sum of the z turns
    // of this object and its parents (the only turns a 2D game makes).
    float GetWorldRotationZ() const;
    Vector3 GetLossyScale() const;

    void Translate(Vector3 delta) { localPosition += delta; }
    void Rotate(Vector3 eulerDelta) { localEulerAngles += eulerDelta; }

    // Moves on whenever the world matrix is made again: a cache of anything
    // derived from it compares this number to know it is still good.
    std::uint64_t GetWorldVersion() const {
        GetLocalToWorld();
        return worldVersion;
    }
    // Forgets the world matrix (the object moved to another parent).
    void Invalidate() { cacheValid = false; }

private:
    // The local values are public fields that game code writes directly, so
    // a change cannot announce itself: the cache keeps the values it was made
    // from and compares them, and the parent's version, on every use. A
    // changed parent changes its version, which remakes the whole subtree.
    GameObject& owner;
    mutable Matrix4 world;
    mutable Vector3 madeFromPosition, madeFromAngles, madeFromScale;
    mutable const Transform* madeUnder = nullptr;
    mutable std::uint64_t madeUnderVersion = 0;
    mutable std::uint64_t worldVersion = 0;
    mutable bool cacheValid = false;
};

}  // namespace pawpath::platform
