/*
 * Moves an element's anchor and position only when the screen's shape changes between wide and
 * tall; a square screen counts as wide.
 */
#include "flow/camera/ShapePlace.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/system/ScreenSize.h"
#include "platform/ui/RectTransform.h"

namespace pawpath {

void ShapePlace::Fit() {
    const platform::Vector2 screen = platform::GetScreenSize(GetScene());
    const int now = screen.x >= screen.y ? 1 : 0;
    if (now == shape) return;
    auto* rect = GetGameObject().GetComponent<platform::RectTransform>();
    if (!rect) return;
    // Recorded only once a RectTransform is found, so until then each call tries again.
    shape = now;
    rect->anchorMin = rect->anchorMax = now == 1 ? wideAnchor : tallAnchor;
    rect->anchoredPosition = now == 1 ? widePosition : tallPosition;
}

}  // namespace pawpath
