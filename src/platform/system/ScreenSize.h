// The size of the screen the scene is shown on, in pixels.
#pragma once

#include "platform/math/Vector2.h"

namespace pawpath::platform {

class Scene;

// The screen service's size when the scene has one, otherwise the size set
// on the scene's Input (1280 × 720 until something sets it).
Vector2 GetScreenSize(Scene& scene);

}  // namespace pawpath::platform
