// Where an interface element is: its rectangle in its parent's layout space
// (interface units, y up) and the map from that space to screen pixels.
#pragma once

#include "platform/math/Affine2.h"
#include "platform/math/PixelRect.h"
#include "platform/math/Rect.h"

namespace pawpath::platform {

struct InterfaceFrame {
    Rect rect;
    Affine2 toScreen;

    // A whole screen at `scale` pixels per interface unit, y flipped to the
    // screen's y-down.
    static InterfaceFrame Screen(Vector2 screenSize, float scale);
    void Corners(Vector2 out[4]) const;  // top-left, top-right, bottom-right, bottom-left, on screen
    PixelRect ScreenBounds() const;
    bool ContainsScreenPoint(Vector2 screen) const;
};

}  // namespace pawpath::platform
