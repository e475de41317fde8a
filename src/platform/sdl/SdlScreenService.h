// The screen service over an SdlDisplay: the drawing size in pixels, the
// density, and orientation requests that turn the window (or the offscreen
// surface) between landscape and portrait.
#pragma once

#include "platform/services/ScreenService.h"

namespace pawpath::platform {

class SdlDisplay;

class SdlScreenService : public ScreenService {
public:
    explicit SdlScreenService(SdlDisplay& display);

    int               GetWidth() const override { return width; }
    int               GetHeight() const override { return height; }
    float             GetDpi() const override { return dpi; }
    PixelRect         GetSafeArea() const override;
    ScreenOrientation GetOrientation() const override;
    void              RequestOrientation(ScreenOrientation orientation) override;

    // Called by the frame loop between frames: carries out a pending request
    // and reads the size again, so a frame never sees the screen change
    // under it. True when the size changed.
    bool Refresh();

    // The size a window in `orientation` should have, from the current one:
    // the two sides swapped when the shape is wrong, scaled down to fit
    // `maxWidth` × `maxHeight` (0: no limit) keeping the shape.
    static void SizeForOrientation(ScreenOrientation orientation, int& width, int& height, int maxWidth, int maxHeight);

private:
    SdlDisplay& display;
    int width = 0;
    int height = 0;
    float dpi = 96.0f;
    ScreenOrientation pending = ScreenOrientation::Unknown;
};

}  // namespace pawpath::platform
