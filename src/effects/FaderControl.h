// A full-screen image that fades in, runs a callback while the screen is
// covered, and fades out again; on unscaled time, so it runs during a pause.
#pragma once

#include <functional>

#include "platform/Component.h"

namespace pawpath::platform {
class Image;
}

namespace pawpath {

class FaderControl : public platform::Component {
public:
    using Callback0 = std::function<void()>;

    platform::Image* image = nullptr;  // the covering image
    float durationFade = 0.3f;         // seconds to cover the screen
    float durationFadeOut = 0.3f;      // seconds to uncover it

    // Covers the screen, calls `fn` (may be empty) and uncovers it.
    void Fade(Callback0 fn = {});
    void Reset() {}

private:
    platform::Routine StartFade(Callback0 fn);
    // Turns the covering image on or off, not the object: the fade's
    // routine runs on this object.
    void SetActive(bool isActive);
};

}  // namespace pawpath
