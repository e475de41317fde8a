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

    // What a turn of the window did: the size it had and the size it got.
    struct WindowTurn {
        int fromWidth = 0, fromHeight = 0;
        int toWidth = 0, toHeight = 0;
    };
    // The same for a window that may have been turned before: when it still
    // has the size the last turn gave it, turning back gives it the size it
    // had, which a fit to the desktop on the way would otherwise lose (a
    // 1600x900 window turned on a 1400-pixel-tall desktop comes back at
    // 1400x787). `last` then records this turn.
    static void SizeForTurn(ScreenOrientation orientation, int& width, int& height, int maxWidth, int maxHeight,
                            std::optional<WindowTurn>& last);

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
    std::optional<WindowTurn> lastTurn;
};

}  // namespace pawpath::platform
