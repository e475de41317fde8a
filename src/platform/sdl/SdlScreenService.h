// The screen service over an SdlDisplay: the drawing size in pixels, the
// density, and orientation requests that turn the window (or the offscreen
// surface) between landscape and portrait.
#pragma once

#include <chrono>
#include <optional>

#include "platform/system/ScreenService.h"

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
    // An orientation was asked for this frame and not yet carried out.
    bool HasPendingRequest() const { return pending != ScreenOrientation::Unknown; }

    // The size a window in `orientation` should have, from the current one:
    // the two sides swapped when the shape is wrong, scaled down to fit
    // `maxWidth` × `maxHeight` (0: no limit) keeping the shape.
    static void SizeForOrientation(ScreenOrientation orientation, int& width, int& height, int maxWidth, int maxHeight);

    // Milliseconds from the last turn's request to now, once the screen has
    // the turned shape; each turn answers once. For the log line that
    // tells how long a turn takes to show.
    std::optional<double> TakeTurnShownAfter();

private:
    SdlDisplay& display;
    int width = 0;
    int height = 0;
    float dpi = 96.0f;
    ScreenOrientation pending = ScreenOrientation::Unknown;
    // A turn asked for and not yet seen in the screen's shape.
    std::optional<std::chrono::steady_clock::time_point> turnAskedAt;
    bool turnWantsPortrait = false;
};

}  // namespace pawpath::platform
