// Orientations of a phone screen. The numbers are the platform's own; game
// code compares against Portrait = 1.
#pragma once

namespace pawpath::platform {

enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

constexpr bool IsPortraitKind(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

}  // namespace pawpath::platform
