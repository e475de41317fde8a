// What every world renderer shares: a visible flag and the sorting order that
// decides which of two overlapping things is drawn on top.
#pragma once

#include "platform/Component.h"
#include "platform/ComponentLists.h"

namespace pawpath::platform {

class Renderer : public Component {
public:
    enum class Kind { Sprite, Line, Mesh };

    bool enabled = true;   // a disabled renderer draws nothing; its object stays active
    int sortingOrder = 0;  // higher draws later, over lower; ties keep creation order

    Kind GetKind() const { return kind; }
    bool IsVisible() const { return enabled && IsActiveAndEnabled(); }
    void RegisterKind(ObjectParts&, ComponentLists& lists) override { lists.renderers.push_back(this); }

protected:
    explicit Renderer(Kind kind) : kind(kind) {}

private:
    Kind kind;
};

}  // namespace pawpath::platform
