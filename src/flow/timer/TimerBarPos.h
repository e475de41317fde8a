// Puts the timer bar a fixed distance in from the left edge of the board
// camera's view, once, when the scene is made.
#pragma once

#include "platform/Component.h"

namespace pawpath::platform {
class Camera;
}

namespace pawpath {

class TimerBarPos : public platform::Component {
public:
    float moveIn = 0.5f;              // world units from the view's left edge
    platform::Camera* cam = nullptr;  // the board's camera

    void Start() override { SetPos(); }

private:
    void SetPos();
};

}  // namespace pawpath
