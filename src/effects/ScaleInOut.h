// Pulses an object's scale between rest and a peak, endlessly, from the
// moment it is shown: a button that asks to be pressed.
#pragma once

#include "platform/Component.h"
#include "platform/math/Vector3.h"

namespace pawpath {

class ScaleInOut : public platform::Component {
public:
    platform::Vector3 to{1.1f, 1.1f, 1.1f};  // the peak scale
    float duration = 0.5f;                   // seconds of each half of a pulse

    void OnEnable() override { StartAnim(); }

    void StartAnim();
    void SetActive(bool isActive);
    bool iSActive() const;

private:
    platform::Routine Pulse();
    platform::Routine Half(platform::Vector3 from, platform::Vector3 end);
};

}  // namespace pawpath
