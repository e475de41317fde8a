// The feel of an interface button: a click bumps it, runs its bound actions
// in the middle of the bump and plays the click sound. It keeps its own
// clock, so it works on the pause panel while game time stands still.
#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/math/Vector3.h"

namespace pawpath {

class OnClickCanvasButton : public platform::Component {
public:
    std::vector<std::function<void()>> onClick;

    void OnEnable() override;
    void OnPointerClick(const platform::PointerEvent&) override;

    // A press from any source (pointer, keyboard). Ignored while a click
    // still plays, and while the button on this object is not interactable:
    // a locked button neither bumps nor clicks.
    void Press();
    bool IsRunning() const { return running; }

    platform::Routine ButtonClick();

private:
    void RunActions();

    platform::Vector3 scaleZoom{1.2f, 1.2f, 1.2f};
    float timeZoomOut = 0.07f;
    float timeZoomIn = 0.07f;
    bool running = false;
};

}  // namespace pawpath
