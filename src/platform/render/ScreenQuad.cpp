#include "platform/render/ScreenQuad.h"

#include <cmath>
#include <numbers>

namespace pawpath::platform {

void ScreenQuad::DeriveFromCorners() {
    const Vector2 across = corners[1] - corners[0];
    const Vector2 down = corners[3] - corners[0];
    center = (corners[0] + corners[2]) * 0.5f;
    size = {across.Magnitude(), down.Magnitude()};
    float angle = std::atan2(across.y, across.x) * 180.0f / std::numbers::pi_v<float>;
    // Quarter turns are the common case; keep them exact so that a backend
    // can take its fast path for them.
    const float snapped = std::round(angle / 90.0f) * 90.0f;
    if (std::fabs(angle - snapped) < 1e-3f) angle = snapped;
    if (angle < 0.0f) angle += 360.0f;
    if (angle >= 360.0f) angle -= 360.0f;
    angleDegrees = angle;
    flipVertical = across.x * down.y - across.y * down.x < 0.0f;
}

}  // namespace pawpath::platform
