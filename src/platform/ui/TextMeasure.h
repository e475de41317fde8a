// How much room a line of text needs when drawn: the backend that draws the
// texts knows its faces, and lets the game measure with them.
#pragma once

#include <string_view>

#include "platform/math/Vector2.h"

namespace pawpath::platform {

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // Width and height in pixels of `text` on one line at `pixelSize`, in
    // the bold face when `bold`; (0, 0) when it cannot be measured.
    virtual Vector2 Measure(std::string_view text, int pixelSize, bool bold) = 0;
};

}  // namespace pawpath::platform
