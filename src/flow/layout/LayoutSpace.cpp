/*
 * Converts a screen measured in pixels into interface units by dividing by the canvas scale, after
 * taking the banner's band off the safe area's bottom.
 */
#include "flow/layout/LayoutSpace.h"

#include <algorithm>

namespace pawpath {

bool LayoutSpace::Box::Overlaps(const Box& other) const {
    return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom();
}

LayoutSpace LayoutSpace::Of(platform::Vector2 screen, platform::PixelRect safe, float dpi, float scale,
                            float bannerPixels) {
    LayoutSpace space;
    space.scale = scale > 0.0f ? scale : 1.0f;
    space.canvas = {screen.x / space.scale, screen.y / space.scale};
    if (safe.width <= 0.0f || safe.height <= 0.0f) safe = {0.0f, 0.0f, screen.x, screen.y};
    // A banner taller than the safe area leaves a free height of 0, not a negative one.
    const float bottom = std::max(safe.y, safe.y + safe.height - std::max(0.0f, bannerPixels));
    space.free = {safe.x / space.scale, safe.y / space.scale, safe.width / space.scale,
                  (bottom - safe.y) / space.scale};
    // A desktop that says nothing of its density is read at one point a pixel.
    const float pointPixels = dpi > 0.0f ? dpi / kDotsPerPoint : 1.0f;
    // At 320 dpi a point is 2 pixels, so a control needs 44 units at scale 2 and 88 at scale 1.
    space.minControl = kMinControlPoints * pointPixels / space.scale;
    space.minText = kMinTextPoints * pointPixels / space.scale;
    return space;
}

}  // namespace pawpath
