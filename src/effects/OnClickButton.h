// The feel of a button made of a world object: it grows while the pointer is
// over it and bumps when released over it. What the press does is left to a
// derived button's ClickedButton.
#pragma once

#include "platform/Component.h"
#include "platform/math/Vector3.h"

namespace pawpath {

class OnClickButton : public platform::Component {
public:
    int number = 0;             // free for a derived button
    float scaleZoom = 1.2f;     // how much it grows under the pointer
    float distanceScale = 0.0f; // x of the grown scale less x of the rest scale
    bool onPos = false;         // the pointer is over the button
    bool running = false;       // the release bump is playing

    void Start() override;
    void Update() override;
    void OnPointerEnter(const platform::PointerEvent&) override;
    void OnPointerDown(const platform::PointerEvent&) override;
    void OnPointerExit(const platform::PointerEvent&) override;

    virtual void ClickedButton() {}

    // Each goes on from the scale the button has reached.
    platform::Routine ButtonClickZoomOut();
    platform::Routine ButtonClickZoomIn();
    // Grows, then shrinks all the way back; presses wait until it is over.
    platform::Routine ButtonClickEnd();

private:
    platform::Routine Grow(float startTime);
    platform::Routine Shrink(float startTime);
    // How far the current scale has come from rest to grown, 0 to 1.
    float GrownShare() const;

    float timeZoomOut = 0.1f;
    float timeZoomIn = 0.2f;
    platform::Vector3 fromScale{1, 1, 1};
    platform::Vector3 toScale{1, 1, 1};
};

}  // namespace pawpath
