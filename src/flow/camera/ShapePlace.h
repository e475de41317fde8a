// Keeps an interface element at one place on a wide screen and another on a
// tall one, for the few buttons that fit beside the title only in landscape.
#pragma once

#include "platform/Component.h"
#include "platform/math/Vector2.h"

namespace pawpath {

class ShapePlace : public platform::Component {
public:
    platform::Vector2 wideAnchor{0.5f, 0.5f};
    platform::Vector2 widePosition;
    platform::Vector2 tallAnchor{0.5f, 0.5f};
    platform::Vector2 tallPosition;

    // Checked every frame: the screen may turn while the element shows.
    void Update() override { Fit(); }
    void Fit();

private:
    int shape = -1;  // 1 wide, 0 tall, -1 not placed yet
};

}  // namespace pawpath
