// A screen whose size, density, safe area and orientation the test sets. An
// orientation request turns it at once, swapping width and height.
#pragma once

#include <vector>

#include "platform/system/ScreenService.h"

namespace pawpath::platform {

class HeadlessScreenService : public ScreenService {
public:
    int GetWidth() const override { return width; }
    int GetHeight() const override { return height; }
    float GetDpi() const override { return dpi; }
    PixelRect GetSafeArea() const override { return safeArea; }
    ScreenOrientation GetOrientation() const override { return orientation; }
    void RequestOrientation(ScreenOrientation requested) override;
    bool CanTurn() const override { return turns; }

    // Test side. SetSize also makes the safe area the whole screen.
    void SetSize(int newWidth, int newHeight);
    void SetDpi(float newDpi) { dpi = newDpi; }
    void SetSafeArea(PixelRect area) { safeArea = area; }
    // Sets the orientation as the device reports it, without turning the size.
    void SetOrientation(ScreenOrientation o) { orientation = o; }
    const std::vector<ScreenOrientation>& GetRequests() const { return requests; }
    // A screen that cannot be turned, as a page in a browser: requests are
    // recorded and change nothing.
    void SetCanTurn(bool can) { turns = can; }

private:
    int width = 1920;
    int height = 1080;
    float dpi = 160.0f;
    PixelRect safeArea{0.0f, 0.0f, 1920.0f, 1080.0f};
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    std::vector<ScreenOrientation> requests;
    bool turns = true;
};

}  // namespace pawpath::platform
