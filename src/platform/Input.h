// Input for one frame: pointer events and the back key queued by the backend,
// dispatched to hit areas at the start of the frame.
#pragma once

namespace pawpath::platform {

class Scene;

class Input {
public:
    // Delivers the events queued since the last frame.
    void ProcessFrame(Scene& scene);
};

}  // namespace pawpath::platform
