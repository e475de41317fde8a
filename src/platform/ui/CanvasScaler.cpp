#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include "platform/ObjectParts.h"

namespace pawpath::platform {

void CanvasScaler::RegisterKind(ObjectParts& parts, ComponentLists&) {
    if (!parts.canvasScaler) parts.canvasScaler = this;
}

float CanvasScaler::GetScaleFactor(Vector2 screenSize) const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f) {
        return 1.0f;
    }
    // A log-scale blend: halfway between a screen twice as wide and one half
    // as tall is 1, where a straight average would give 1.25.
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * m);
}

}  // namespace pawpath::platform
