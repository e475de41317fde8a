/*
 * Scrolls content vertically by changing its anchored y, either from a drag or by a given step.
 * BeginDrag stores the pointer's height and the content's position, Drag derives each new position
 * from that pair, and both Drag and ScrollBy finish in ClampContent, which pulls the content back
 * to the viewport's edges. Pointer heights are measured in the frame of the content's parent, so
 * Drag does nothing until BeginDrag has succeeded.
 */
#include "platform/ui/ScrollArea.h"

#include "platform/ObjectParts.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/system/ScreenSize.h"

namespace pawpath::platform {

void ScrollArea::RegisterKind(ObjectParts& parts, ComponentLists&) {
    if (!parts.scrollArea) parts.scrollArea = this;
}

namespace {
// The pointer's height in the space the content is laid out in, so that the
// content follows the finger whatever the canvas scale.
bool PointerHeight(const RectTransform& content, Vector2 screen, float& out) {
    const GameObject* parent = content.GetGameObject().GetParent();
    if (!parent) return false;
    const InterfaceFrame frame = RectTransform::FrameOf(*parent, GetScreenSize(content.GetScene()));
    Affine2 inverse;
    // A transform that cannot be inverted, such as one scaled to zero, has no content height for a
    // screen point, so the drag is refused.
    if (!frame.toScreen.Invert(inverse)) return false;
    out = inverse.Apply(screen).y;
    return true;
}
}  // namespace

void ScrollArea::BeginDrag(Vector2 screen) {
    dragging = content && PointerHeight(*content, screen, grabbedAt);
    if (dragging) contentStartY = content->anchoredPosition.y;
}

void ScrollArea::Drag(Vector2 screen) {
    float now = 0.0f;
    if (!dragging || !content || !PointerHeight(*content, screen, now)) return;
    // Measured from the start of the drag, not from the last move: grabbed at 40 with the content
    // at 10, a pointer at 65 gives 35. A pointer that overshoots the end must come back by the
    // same amount before the content moves again.
    content->anchoredPosition.y = contentStartY + (now - grabbedAt);
    ClampContent();
}

void ScrollArea::ScrollBy(float units) {
    if (!content) return;
    content->anchoredPosition.y += units;
    ClampContent();
}

void ScrollArea::ClampContent() {
    const RectTransform* viewport = GetGameObject().GetParts().rectTransform;
    if (!content || !viewport) return;
    const Vector2 screenSize = GetScreenSize(GetScene());
    const Rect view = RectTransform::FrameOf(GetGameObject(), screenSize).rect;
    const GameObject* parent = content->GetGameObject().GetParent();
    if (!parent) return;
    const Rect c = content->ComputeFrame(RectTransform::FrameOf(*parent, screenSize)).rect;
    const float viewTop = view.y + view.height, contentTop = c.y + c.height;
    float shift = 0.0f;
    // y points up. With the view from 0 to 100, a 300-unit content whose top is at 80 moves up 20.
    // If its bottom is at 30 instead, the other branch moves it down 30. Short content takes this
    // branch, so it is aligned by its top.
    if (c.height <= view.height || contentTop < viewTop) shift = viewTop - contentTop;
    else if (c.y > view.y) shift = view.y - c.y;
    content->anchoredPosition.y += shift;
}

}  // namespace pawpath::platform
