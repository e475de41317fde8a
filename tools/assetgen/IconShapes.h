// The interface icons as distance fields on a 56 x 56 design grid, so each
// can be drawn at any scale, in any colour, with its own soft shadow.
#pragma once

#include <string>
#include <vector>

#include "Shapes.h"

namespace pawpath::assetgen {

class IconShapes {
public:
    static constexpr float kSize = 56.0f;

    // Distance in design units from `p` (on the 56 x 56 grid) to the icon
    // named as its sprite without the "icon_" prefix.
    static float Distance(const std::string& name, Vector2 p);
};

}  // namespace pawpath::assetgen
