// Grows (or shrinks) an interface image while it fades in or out, once or
// back and forth for ever: the glow behind a button, a ripple on a badge.
#pragma once

#include "platform/Component.h"
#include "platform/math/Vector3.h"

namespace pawpath::platform {
class Image;
}

namespace pawpath {

class UISpread : public platform::Component {
public:
    float Duration = 0.6f;    // seconds of one pass
    float delayStart = 0.0f;  // seconds before the first pass
    float fromScale = 1.0f;
    float toScale = 1.0f;
    float fromOpacity = 1.0f;
    float toOpacity = 1.0f;
    bool repeating = false;   // back and forth for ever instead of one pass

    void Start() override;
    void Update() override;

    void StopAction() { enableAnimating = false; }
    // From the start again, after the start delay.
    void Reset();
    bool EnableAnimating() const { return enableAnimating; }
    void EnableAnimating(bool value) { enableAnimating = value; }
    bool DoneAnimate() const { return t >= Duration; }

private:
    void SetUp();
    void Apply(float ratio);

    float t = 0.0f;
    platform::Image* image = nullptr;
    bool enableAnimating = true;
    platform::Vector3 frSc{1, 1, 1};
    platform::Vector3 toSc{1, 1, 1};
    bool starting = false;
};

}  // namespace pawpath
