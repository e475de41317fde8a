// The root of a tree of interface elements, covering the whole screen and
// drawn over the world. Elements are drawn in hierarchy order (a later
// sibling over an earlier one); canvases among themselves by sortingOrder.
#pragma once

#include "platform/Component.h"
#include "platform/ui/InterfaceFrame.h"
#include "platform/math/Vector2.h"

namespace pawpath::platform {

class Canvas : public Component {
public:
    void RegisterKind(ObjectParts& parts, ComponentLists& lists) override;
    int sortingOrder = 0;

    // Pixels per interface unit: the CanvasScaler's on the same object, or 1.
    float GetScaleFactor(Vector2 screenSize) const;
    // The frame its children are laid out in: the whole screen in interface units.
    InterfaceFrame GetRootFrame(Vector2 screenSize) const;
};

}  // namespace pawpath::platform
