// Paints a vertical two-colour gradient, bottom colour on the bottom row, and
// saves it as "Panel.png" in the data folder: the art of a panel background.
#pragma once

#include <cstdint>

#include "platform/math/Color.h"
#include "platform/render/PixelImage.h"

namespace pawpath {

class AuthoringOutput;

class CreateGradienImage {
public:
    std::int32_t width = 0;   // pixels
    std::int32_t height = 0;  // pixels
    platform::Color topColor;
    platform::Color bottomColor;

    // Row y counted from the bottom takes the colour at y / height of the
    // way from bottomColor to topColor, so the top row stops a step short.
    platform::PixelImage Paint() const;
    // Paints and saves; false, logged, when the size is not positive or the
    // file could not be written.
    bool Run(const AuthoringOutput& output) const;
};

}  // namespace pawpath
