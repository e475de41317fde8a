/*
 * Turns anchors, pivot, position and size into a frame inside the parent's frame. GetFrame climbs
 * to the topmost object and works down from there, so a frame is computed afresh on each call and
 * reflects the present state of the ancestors.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ObjectParts.h"
#include "platform/ui/Canvas.h"
#include "platform/GameObject.h"
#include "platform/system/ScreenSize.h"

namespace pawpath::platform {

void RectTransform::RegisterKind(ObjectParts& parts, ComponentLists&) {
    if (!parts.rectTransform) parts.rectTransform = this;
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

InterfaceFrame RectTransform::ComputeFrame(const InterfaceFrame& parent) const {
    const Rect& p = parent.rect;
    const Vector2 lo{p.x + p.width * anchorMin.x, p.y + p.height * anchorMin.y};
    const Vector2 hi{p.x + p.width * anchorMax.x, p.y + p.height * anchorMax.y};
    const Vector2 span = hi - lo;
    // sizeDelta adds to the anchor span: anchors 0 and 1 in a parent 1280 wide with sizeDelta.x
    // -40 give a width of 1240, from 20 to 1260 with a centred pivot and no offset.
    const Vector2 size = span + sizeDelta;
    const Vector2 pivotAt{lo.x + span.x * pivot.x + anchoredPosition.x, lo.y + span.y * pivot.y + anchoredPosition.y};

    InterfaceFrame f;
    f.rect = {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
    const Transform& t = GetTransform();
    const Vector3& s = t.localScale;
    const float turn = t.localEulerAngles.z;
    if (s.x == 1.0f && s.y == 1.0f && turn == 0.0f) {
        f.toScreen = parent.toScreen;
    } else {
        // Read from the right: the pivot moves to the origin, scale and turn act there, and it
        // moves back, so the pivot stays in place. Children inherit the effect through toScreen.
        const Affine2 local = Affine2::Translation(pivotAt) * Affine2::Rotation(turn) *
                              Affine2::Scale({s.x, s.y}) * Affine2::Translation({-pivotAt.x, -pivotAt.y});
        f.toScreen = parent.toScreen * local;
    }
    return f;
}

namespace {
InterfaceFrame FrameOfObject(const GameObject& object, Vector2 screenSize, bool& underCanvas) {
    bool parentUnderCanvas = false;
    InterfaceFrame frame = object.GetParent() ? FrameOfObject(*object.GetParent(), screenSize, parentUnderCanvas)
                                              : InterfaceFrame::Screen(screenSize, 1.0f);
    // The outermost canvas discards the frame found so far and starts from the whole screen; a
    // canvas below it is laid out like any other element, by its RectTransform.
    if (!parentUnderCanvas) {
        if (const Canvas* canvas = object.GetParts().canvas) {
            underCanvas = true;
            return canvas->GetRootFrame(screenSize);
        }
    }
    underCanvas = parentUnderCanvas;
    if (const RectTransform* rt = object.GetParts().rectTransform) frame = rt->ComputeFrame(frame);
    return frame;
}
}  // namespace

InterfaceFrame RectTransform::FrameOf(const GameObject& object, Vector2 screenSize) {
    bool underCanvas = false;
    return FrameOfObject(object, screenSize, underCanvas);
}

InterfaceFrame RectTransform::GetFrame() const {
    return FrameOf(GetGameObject(), GetScreenSize(GetScene()));
}

}  // namespace pawpath::platform
