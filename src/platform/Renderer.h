// What every world renderer shares: a visible flag and the sorting order that
// decides which of two overlapping things is drawn on top.
#pragma once

#include "platform/Component.h"

namespace pawpath::platform {

class Renderer : public Component {
public:
    bool enabled = true;   // a disabled renderer draws nothing; its object stays active
    int sortingOrder = 0;  // higher draws later, over lower; ties keep creation order

    bool IsVisible() const { return enabled && IsActiveAndEnabled(); }
};

}  // namespace pawpath::platform
