// The component kinds that drawing and input visit, each listed in creation
// order by the components themselves as they are added to the scene.
#pragma once

#include <vector>

namespace pawpath::platform {

class Camera;
class Canvas;
class HitBox;
class Renderer;

// Components are never taken off an object, so the lists only grow. Hidden
// and disabled components stay listed; their flags say whether they count now.
struct ComponentLists {
    std::vector<Renderer*> renderers;
    std::vector<Canvas*> canvases;
    std::vector<HitBox*> hitBoxes;
    std::vector<Camera*> cameras;
};

}  // namespace pawpath::platform
