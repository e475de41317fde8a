// The bump of a level select button when it is clicked: it swells and
// settles back, on unscaled time. A button that cannot be pressed does not
// bump, so a locked level gives no sign of a press.
#pragma once

#include "platform/Component.h"
#include "platform/math/Vector3.h"
#include "platform/routine/Routine.h"

namespace pawpath {

class SelectLevelClickButton : public platform::Component {
public:
    int index = 0;
    platform::Vector3 scaleZoom{1.5f, 1.5f, 1.5f};
    // Off where the button's own press already clicks, so one press is one
    // click heard.
    bool playClick = true;

    void OnEnable() override;
    void OnPointerClick(const platform::PointerEvent&) override;
    // A press from any source (the pointer, the keyboard).
    void Press();
    bool IsRunning() const { return running; }

private:
    platform::Routine ButtonClick();

    float timeZoomOut = 0.1f;
    float timeZoomIn = 0.2f;
    bool running = false;
};

}  // namespace pawpath
