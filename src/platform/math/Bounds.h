// An axis-aligned box given by its centre and half-extents, as meshes report
// the space they take.
#pragma once

#include "platform/math/Vector3.h"

namespace pawpath::platform {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size along each axis

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
};

}  // namespace pawpath::platform
