// The interface and hit-test parts of an object, filed by each component as
// it is added, so that drawing and input never search or cast.
#pragma once

#include <vector>

namespace pawpath::platform {

class Button;
class Canvas;
class CanvasScaler;
class Graphic;
class RectTransform;
class ScrollArea;

// The first component of each kind counts, as a search would find it.
struct ObjectParts {
    RectTransform* rectTransform = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* canvasScaler = nullptr;
    ScrollArea* scrollArea = nullptr;
    Button* button = nullptr;
    std::vector<Graphic*> graphics;  // in the order they were added
};

}  // namespace pawpath::platform
