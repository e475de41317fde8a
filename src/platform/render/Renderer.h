// What every world renderer shares: a visible flag and the sorting order that
// decides which of two overlapping things is drawn on top.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace pawpath::platform {

class Renderer : public Component {
public:
    enum class Kind { Sprite, Line, Mesh };

    ~Renderer() override;

    bool enabled = true;   // a disabled renderer draws nothing; its object stays active
    int sortingOrder = 0;  // higher draws later, over lower; ties keep creation order

    Kind GetKind() const { return kind; }
    bool IsVisible() const { return enabled && IsActiveAndEnabled(); }

    // Every live renderer of every scene, in creation order: drawing walks
    // this instead of searching each object's components every frame.
    static const std::vector<Renderer*>& All();

protected:
    explicit Renderer(Kind kind);

private:
    Kind kind;
};

}  // namespace pawpath::platform
