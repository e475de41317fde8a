// The screen of the browser build: the canvas follows the page's viewport at
// the device's pixel ratio, so the shape comes from the browser (a phone held
// upright is portrait) and the safe area from the page's CSS insets.
#pragma once

#include "platform/sdl/SdlScreenService.h"

namespace pawpath::platform {

class WebScreenService : public SdlScreenService {
public:
    using SdlScreenService::SdlScreenService;

    PixelRect GetSafeArea() const override;
    // A page cannot turn the phone: the viewport's shape decides.
    void RequestOrientation(ScreenOrientation orientation) override;
    bool CanTurn() const override { return false; }
};

}  // namespace pawpath::platform
