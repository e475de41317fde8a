// The screen as the game sees it: size in pixels, density, the area free of
// notches and rounded corners, and the orientation it is shown in.
#pragma once

#include "platform/math/PixelRect.h"
#include "platform/system/ScreenOrientation.h"

namespace pawpath::platform {

class ScreenService {
public:
    virtual ~ScreenService() = default;

    virtual int               GetWidth() const = 0;        // pixels, in the current orientation
    virtual int               GetHeight() const = 0;       // pixels, in the current orientation
    virtual float             GetDpi() const = 0;          // dots per inch; a fallback when the device does not say
    virtual PixelRect         GetSafeArea() const = 0;     // may be empty (width 0) when unknown
    virtual ScreenOrientation GetOrientation() const = 0;
    virtual void              RequestOrientation(ScreenOrientation orientation) = 0;  // may take effect a frame or more later
    // False where the game cannot turn the screen at all (a page in a
    // browser, which turns only with the phone): a request then changes
    // nothing, and no change of shape is to be waited for.
    virtual bool              CanTurn() const { return true; }
};

}  // namespace pawpath::platform
