// The one walk over the interface: every shown element of every root canvas,
// in drawing order, each with its frame and the clip of the scroll areas
// around it. Drawing lists what it meets; input keeps the last element under
// the pointer, which is the one drawn on top.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/math/PixelRect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InterfaceFrame.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"

namespace pawpath::platform {

struct InterfaceNode {
    const GameObject& object;
    const InterfaceFrame& frame;  // the element's own; its children are laid out in it
    bool clipped;                 // shown only inside `clip`
    const PixelRect& clip;
};

class InterfaceWalker {
public:
    // A canvas inside another canvas is part of the outer one's tree, not a root.
    static bool IsRootCanvas(const GameObject& object) {
        if (!object.GetParts().canvas) return false;
        for (const GameObject* p = object.GetParent(); p; p = p->GetParent()) {
            if (p->GetParts().canvas) return false;
        }
        return true;
    }

    static PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
        const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }

    // Calls visit(node) for each shown element; visit returns false to skip
    // the element's children. Root canvases go by sorting order, ties in the
    // order they were made. `order` is scratch the caller keeps, so that a
    // steady interface allocates nothing.
    template <typename Visit>
    static void Walk(const Scene& scene, Vector2 screenSize, std::vector<const Canvas*>& order, Visit&& visit) {
        order.clear();
        for (const Canvas* canvas : scene.GetCanvases()) {
            const GameObject& object = canvas->GetGameObject();
            if (object.IsActiveInHierarchy() && object.GetParts().canvas == canvas && IsRootCanvas(object)) {
                order.push_back(canvas);
            }
        }
        // A handful of canvases, already nearly in order: a stable insertion sort.
        for (std::size_t i = 1; i < order.size(); ++i) {
            const Canvas* c = order[i];
            std::size_t j = i;
            for (; j > 0 && order[j - 1]->sortingOrder > c->sortingOrder; --j) order[j] = order[j - 1];
            order[j] = c;
        }
        for (const Canvas* canvas : order) {
            const InterfaceFrame frame = canvas->GetRootFrame(screenSize);
            WalkFrom(canvas->GetGameObject(), frame, false, PixelRect{}, visit);
        }
    }

private:
    template <typename Visit>
    static void WalkFrom(const GameObject& object, const InterfaceFrame& frame, bool clipped, PixelRect clip,
                         Visit& visit) {
        if (!visit(InterfaceNode{object, frame, clipped, clip})) return;
        if (const ScrollArea* area = object.GetParts().scrollArea; area && area->clip) {
            const PixelRect viewport = frame.ScreenBounds();
            clip = clipped ? Intersect(clip, viewport) : viewport;
            clipped = true;
        }
        for (const GameObject* child : object.GetChildren()) {
            if (!child->IsActiveInHierarchy()) continue;
            const RectTransform* rt = child->GetParts().rectTransform;
            if (rt) {
                const InterfaceFrame childFrame = rt->ComputeFrame(frame);
                WalkFrom(*child, childFrame, clipped, clip, visit);
            } else {
                WalkFrom(*child, frame, clipped, clip, visit);
            }
        }
    }
};

}  // namespace pawpath::platform
