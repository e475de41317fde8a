// The star on a level button: shown on a level the player has won.
#pragma once

#include "platform/Component.h"

namespace pawpath::platform {
class GameObject;
}

namespace pawpath {

class StarLevelControl : public platform::Component {
public:
    platform::GameObject* starObj = nullptr;

    // Shows or hides the star; showing it shows this object too.
    void SetActive(bool isActive);
    void SetActiveObj(bool isActive);
};

}  // namespace pawpath
