#include "flow/timer/TimerBarPos.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/system/ScreenSize.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace pawpath {

void TimerBarPos::SetPos() {
    auto* rect = GetGameObject().GetComponent<platform::RectTransform>();
    if (!cam || !rect) return;
    // The bar lives on the interface, laid out from the left edge of the
    // screen; the camera's view starts there too, so moveIn world units turn
    // into interface units through the camera's and the canvas's scales.
    const platform::Vector2 screen = platform::GetScreenSize(GetScene());
    const float pixelsPerWorldUnit = screen.y / (2.0f * cam->orthographicSize);
    float canvasScale = 1.0f;
    for (const platform::GameObject* up = GetGameObject().GetParent(); up; up = up->GetParent()) {
        if (const auto* canvas = up->GetComponent<platform::Canvas>()) {
            canvasScale = canvas->GetScaleFactor(screen);
            break;
        }
    }
    rect->anchoredPosition.x = moveIn * pixelsPerWorldUnit / canvasScale;
}

}  // namespace pawpath
