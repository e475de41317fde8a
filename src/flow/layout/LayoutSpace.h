// The room the interface has on a screen: the safe area less the band kept
// for the banner, in interface units from the canvas's top-left corner (y
// down), with the smallest control a finger can still hit.
#pragma once

#include "platform/math/PixelRect.h"
#include "platform/math/Vector2.h"

namespace pawpath {

struct LayoutSpace {
    // A rectangle of the interface, y down from the canvas's top edge.
    struct Box {
        float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
        float Right() const { return x + width; }
        float Bottom() const { return y + height; }
        bool Overlaps(const Box& other) const;
    };

    platform::Vector2 canvas;  // the whole screen, interface units
    float scale = 1.0f;        // pixels per interface unit
    Box free;                  // where controls may go
    float minControl = 0.0f;   // interface units of 44 points
    float minText = 0.0f;      // interface units of 11 points: the smallest text an eye reads at arm's length
    float margin = 10.0f;      // kept between controls and the free area's edges

    static constexpr float kMinControlPoints = 44.0f;
    static constexpr float kMinTextPoints = 11.0f;
    static constexpr float kDotsPerPoint = 160.0f;

    // `safe` empty: the whole screen. `bannerPixels` are kept clear at the
    // safe area's bottom edge, where the banner stands.
    static LayoutSpace Of(platform::Vector2 screen, platform::PixelRect safe, float dpi, float scale,
                          float bannerPixels);
};

}  // namespace pawpath
