// The music toggle beside a sound switch: a round button with the notes on
// it, bound to the one music switch.
#pragma once

#include "scene/interface/InterfaceKit.h"

namespace pawpath {

class MusicButton;

class MusicToggle {
public:
    // A toggle on `parent` at `position` from its top-right corner; in a grid
    // the grid places it, wherever the position says.
    static MusicButton& Add(const InterfaceKit& kit, platform::GameObject& parent, platform::Vector2 position);
};

}  // namespace pawpath
