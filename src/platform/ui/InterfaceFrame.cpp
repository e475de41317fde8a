/*
 * Builds the root frame of a screen, maps a rectangle's corners to pixels and takes pixels back
 * through the inverse map to test them.
 */
#include "platform/ui/InterfaceFrame.h"

#include <algorithm>

namespace pawpath::platform {

InterfaceFrame InterfaceFrame::Screen(Vector2 screenSize, float scale) {
    if (scale <= 0.0f) scale = 1.0f;
    InterfaceFrame f;
    f.rect = {0, 0, screenSize.x / scale, screenSize.y / scale};
    // Flips y: at scale 2 on a screen 1440 high, y 720 maps to 0 and y 0 to 1440.
    f.toScreen = {scale, 0, 0, -scale, 0, screenSize.y};
    return f;
}

void InterfaceFrame::Corners(Vector2 out[4]) const {
    const Vector2 lo = rect.Min(), hi = rect.Max();
    out[0] = toScreen.Apply({lo.x, hi.y});
    out[1] = toScreen.Apply({hi.x, hi.y});
    out[2] = toScreen.Apply({hi.x, lo.y});
    out[3] = toScreen.Apply({lo.x, lo.y});
}

// A turned element gets the upright box around its four corners.
PixelRect InterfaceFrame::ScreenBounds() const {
    Vector2 c[4];
    Corners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool InterfaceFrame::ContainsScreenPoint(Vector2 screen) const {
    Affine2 inverse;
    // A map without an inverse, as at scale 0, contains no point.
    if (!toScreen.Invert(inverse)) return false;
    return rect.Contains(inverse.Apply(screen));
}

}  // namespace pawpath::platform
