// Scales the backdrop behind the board so that it covers the camera's whole
// view, and keeps it there when the view changes (a resize, a turn).
#pragma once

#include "platform/Component.h"

namespace pawpath::platform {
class Camera;
}  // namespace pawpath::platform

namespace pawpath {

class BgScale : public platform::Component {
public:
    platform::Camera* cam = nullptr;  // none: the scene's main camera

    void Start() override { Fit(); }
    // Centres the backdrop on the view, turns it with the camera and scales
    // it to cover the view. A picture keeps its proportions and is cut at
    // the edges rather than stretched; a plain quad of 1 x 1 is stretched.
    void Fit();
};

}  // namespace pawpath
