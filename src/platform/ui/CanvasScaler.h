// Maps an interface designed for a reference resolution onto the real screen:
// the scale blends, on a log scale, the width ratio (match 0) and the height
// ratio (match 1), so a layout holds together in landscape and in portrait.
#pragma once

#include "platform/Component.h"
#include "platform/math/Vector2.h"

namespace pawpath::platform {

class CanvasScaler : public Component {
public:
    void RegisterKind(ObjectParts& parts, ComponentLists& lists) override;
    Vector2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;  // 0 = follow the width, 1 = follow the height

    // Screen pixels per reference unit.
    float GetScaleFactor(Vector2 screenSize) const;
};

}  // namespace pawpath::platform
