#include "platform/ui/Canvas.h"

#include "platform/ui/CanvasScaler.h"
#include "platform/GameObject.h"

namespace pawpath::platform {

float Canvas::GetScaleFactor(Vector2 screenSize) const {
    const CanvasScaler* scaler = GetGameObject().GetParts().canvasScaler;
    return scaler ? scaler->GetScaleFactor(screenSize) : 1.0f;
}

InterfaceFrame Canvas::GetRootFrame(Vector2 screenSize) const {
    return InterfaceFrame::Screen(screenSize, GetScaleFactor(screenSize));
}

}  // namespace pawpath::platform
