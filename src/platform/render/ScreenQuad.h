// A picture's place on screen, given two ways: its four corners (for textured
// triangles) and as centre, size, turn and mirror (for a rotated blit).
#pragma once

#include "platform/math/Vector2.h"

namespace pawpath::platform {

struct ScreenQuad {
    // Where the picture's own top-left, top-right, bottom-right and
    // bottom-left corners land, in pixels (x right, y down, origin top-left).
    Vector2 corners[4];
    Vector2 center;
    // Width along top-left → top-right, height along top-left → bottom-left.
    Vector2 size;
    // Turn of the top edge, clockwise on screen, in degrees.
    float angleDegrees = 0.0f;
    // The picture is mirrored. Draw it into the unturned rectangle of `size`
    // around `center` flipped top to bottom, then turn it by angleDegrees
    // about `center`: this reproduces `corners` exactly.
    bool flipVertical = false;

    // Fills centre, size, angle and mirror from the four corners.
    void DeriveFromCorners();
    bool IsEmpty() const { return size.x <= 0.0f || size.y <= 0.0f; }
};

}  // namespace pawpath::platform
