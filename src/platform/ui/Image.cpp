/*
 * Turns the fill amount, held to 0 to 1, into a span: 0.25 gives 0 to 0.25, or 0.75 to 1 from
 * origin 1.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace pawpath::platform {

void Image::GetFillSpan(float& start, float& end) const {
    if (type != Type::Filled) {
        start = 0.0f;
        end = 1.0f;
        return;
    }
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fillOrigin == 1) {
        start = 1.0f - amount;
        end = 1.0f;
    } else {
        start = 0.0f;
        end = amount;
    }
}

}  // namespace pawpath::platform
