// One pointer event as the backend reports it and as hooks receive it.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace pawpath::platform {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    int pointerId = 0;              // 0: mouse or first finger
    Vector2 screenPosition;         // pixels, origin top-left, y down
    Vector3 worldPosition;          // under the main camera, z = 0
};

}  // namespace pawpath::platform
