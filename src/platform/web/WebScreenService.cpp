#include "platform/web/WebScreenService.h"

#include <algorithm>

#include "platform/web/WebPage.h"

namespace pawpath::platform {

PixelRect WebScreenService::GetSafeArea() const {
    const PixelRect inset = WebPage::SafeAreaInsets();
    const float ratio = WebPage::DevicePixelRatio();
    const float w = static_cast<float>(GetWidth());
    const float h = static_cast<float>(GetHeight());
    // Insets in CSS pixels; the game works in drawn pixels. A page that
    // reports more inset than screen gets the whole screen instead.
    const float left = std::clamp(inset.x * ratio, 0.0f, w);
    const float top = std::clamp(inset.y * ratio, 0.0f, h);
    const float right = std::clamp(inset.width * ratio, 0.0f, w - left);
    const float bottom = std::clamp(inset.height * ratio, 0.0f, h - top);
    return {left, top, w - left - right, h - top - bottom};
}

void WebScreenService::RequestOrientation(ScreenOrientation) {}

}  // namespace pawpath::platform
