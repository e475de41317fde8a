// Spins an object about its own y axis at a steady speed, one way or, when
// asked, a way picked at random each time it is shown.
#pragma once

#include "platform/Component.h"

namespace pawpath {

class RotateY : public platform::Component {
public:
    float speed = 90.0f;        // degrees per second
    bool randomDirect = false;  // pick the direction each time the object is shown

    void OnEnable() override;
    void Update() override;

    int GetDirection() const { return rotateRight; }

private:
    int rotateRight = 1;
};

}  // namespace pawpath
