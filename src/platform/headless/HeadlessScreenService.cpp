#include "platform/headless/HeadlessScreenService.h"

#include <utility>

namespace pawpath::platform {

void HeadlessScreenService::SetSize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    safeArea = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

void HeadlessScreenService::RequestOrientation(ScreenOrientation requested) {
    requests.push_back(requested);
    // Free rotation leaves the choice to a device that the test does not hold.
    if (requested == ScreenOrientation::AutoRotation || requested == ScreenOrientation::Unknown || !turns) return;
    if (IsPortraitKind(requested) != IsPortraitKind(orientation)) {
        std::swap(width, height);
        // A quarter turn moves the notch from a long side to a short one;
        // transposing the rectangle keeps its insets on the turned sides.
        safeArea = {safeArea.y, safeArea.x, safeArea.height, safeArea.width};
    }
    orientation = requested;
}

}  // namespace pawpath::platform
