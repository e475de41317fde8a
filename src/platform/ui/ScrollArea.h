// A viewport that scrolls a taller content rectangle up and down under a
// dragging pointer. Input hands it a press once the pointer has moved farther
// than the drag threshold; from then on the press is a scroll, not a click.
#pragma once

#include "platform/Component.h"
#include "platform/math/Vector2.h"

namespace pawpath::platform {

class RectTransform;

class ScrollArea : public Component {
public:
    void RegisterKind(ObjectParts& parts, ComponentLists& lists) override;
    // A child of this object's RectTransform; scrolling moves its anchored
    // position vertically.
    RectTransform* content = nullptr;
    // Children show and take presses only inside the viewport.
    bool clip = true;

    void BeginDrag(Vector2 screen);
    void Drag(Vector2 screen);
    void EndDrag() { dragging = false; }
    bool IsDragging() const { return dragging; }
    // Moves the content by `units` (positive brings what lies below into
    // view), kept inside its bounds: the wheel's scroll.
    void ScrollBy(float units);

    // Keeps the content covering the viewport: no gap opens above or below
    // it, and content shorter than the viewport sits at its top. Scrolling
    // does this on every move; call it after resizing the content.
    void ClampContent();

    void OnDisable() override { dragging = false; }

private:
    bool dragging = false;
    float grabbedAt = 0.0f;      // the pointer's height in content units when the drag began
    float contentStartY = 0.0f;  // the content's anchored y then
};

}  // namespace pawpath::platform
