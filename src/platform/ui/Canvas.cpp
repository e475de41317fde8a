/*
 * The scaler on the same object turns the screen size into a scale, and the root frame is the
 * screen measured in units of it.
 */
#include "platform/ui/Canvas.h"

#include "platform/ObjectParts.h"
#include "platform/ComponentLists.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/GameObject.h"

namespace pawpath::platform {

void Canvas::RegisterKind(ObjectParts& parts, ComponentLists& lists) {
    lists.canvases.push_back(this);
    // The first canvas on an object stands for it; InterfaceWalker passes over another.
    if (!parts.canvas) parts.canvas = this;
}

float Canvas::GetScaleFactor(Vector2 screenSize) const {
    const CanvasScaler* scaler = GetGameObject().GetParts().canvasScaler;
    return scaler ? scaler->GetScaleFactor(screenSize) : 1.0f;
}

InterfaceFrame Canvas::GetRootFrame(Vector2 screenSize) const {
    return InterfaceFrame::Screen(screenSize, GetScaleFactor(screenSize));
}

}  // namespace pawpath::platform
