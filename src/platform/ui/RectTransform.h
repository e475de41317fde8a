// An interface element's rectangle, laid out against its parent's: anchors
// pick a part of the parent, pivot and anchored position place the element,
// sizeDelta adds to the anchored span. Its object's transform adds only scale
// and a turn about the view axis, both about the pivot.
#pragma once

#include "platform/Component.h"
#include "platform/ui/InterfaceFrame.h"
#include "platform/math/PixelRect.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace pawpath::platform {

class RectTransform : public Component {
public:
    void RegisterKind(ObjectParts& parts, ComponentLists& lists) override;
    Vector2 anchorMin{0.5f, 0.5f};    // fractions of the parent rectangle, (0, 0) = lower-left
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};        // fraction of this rectangle
    Vector2 anchoredPosition{0, 0};   // interface units, y up: from the anchors' reference point to the pivot
    Vector2 sizeDelta{100, 100};      // interface units: the size when both anchors coincide

    // Stretches over the whole parent.
    void Stretch();

    // Layout against a parent frame; the result is this element's frame.
    InterfaceFrame ComputeFrame(const InterfaceFrame& parent) const;
    // The frame reached from the root canvas down to this element, at the
    // scene's screen size.
    InterfaceFrame GetFrame() const;
    Rect GetRect() const { return GetFrame().rect; }
    Vector2 GetSize() const { return GetRect().Size(); }
    // Screen pixels covered, scale and turn included (the bounding box).
    PixelRect GetScreenRect() const { return GetFrame().ScreenBounds(); }
    bool ContainsScreenPoint(Vector2 screen) const { return GetFrame().ContainsScreenPoint(screen); }

    // The frame in which children of `object` are laid out: the root canvas's
    // screen frame, passed down through every RectTransform on the way.
    // Objects outside any canvas get the screen at one pixel per unit.
    static InterfaceFrame FrameOf(const GameObject& object, Vector2 screenSize);
};

}  // namespace pawpath::platform
