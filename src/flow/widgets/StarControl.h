// A star that pops in: shown from nothing and grown to full size.
#pragma once

#include "platform/Component.h"

namespace pawpath::platform {
class GameObject;
}

namespace pawpath {

class StarControl : public platform::Component {
public:
    platform::GameObject* starObj = nullptr;

    void SetActive(bool isActive);

private:
    void ScaleIn();
};

}  // namespace pawpath
