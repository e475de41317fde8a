/*
 * Builds rotations and inverts 2D maps, for carrying points both ways between two spaces.
 */
#include "platform/math/Affine2.h"

#include <cmath>
#include <numbers>

namespace pawpath::platform {

Affine2 Affine2::Rotation(float degrees) {
    if (degrees == 0.0f) return {};
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float s = std::sin(r), co = std::cos(r);
    return {co, s, -s, co, 0, 0};
}

bool Affine2::Invert(Affine2& out) const {
    const float det = Determinant();
    if (std::fabs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    // out must not be this same map: a is read again below, after out.a is written.
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

}  // namespace pawpath::platform
