// One set of button images resized for Vietnamese, whose words run longer:
// the buttons and, in the same order, the picture inside each.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector2.h"

namespace pawpath::platform {
class RectTransform;
}

namespace pawpath {

struct buttonUpdate {
    std::string name;  // a label for people reading the scene
    std::vector<platform::RectTransform*> img;
    std::vector<platform::RectTransform*> imgInside;  // one per entry of img
    platform::Vector2 imgSize;
    platform::Vector2 imgInsideSize;
};

}  // namespace pawpath
