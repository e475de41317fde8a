// The selection and hint markers over the board. Markers are never switched
// off: a hidden marker waits far below the board, out of view.
#pragma once

#include "platform/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace pawpath::platform {
class GameObject;
}

namespace pawpath {

class FaceCrt : public platform::Component {
public:
    static constexpr platform::Vector3 hiddenPosition{0.0f, -100.0f, 0.0f};

    platform::GameObject* find1 = nullptr;    // the hinted pair's first tile
    platform::GameObject* find2 = nullptr;    // and its partner
    platform::GameObject* select1 = nullptr;  // the picked tile
    platform::GameObject* select2 = nullptr;  // the second tile of a removed pair

    void Reset();
    void HideFind();
    void HideSelect();
    // No sound: the hint plays its own.
    void ShowFind(platform::Vector2 pos1, platform::Vector2 pos2);
    // Each plays the pick sound.
    void ShowSelect1(platform::Vector2 pos1);
    void ShowSelect2(platform::Vector2 pos2);
};

}  // namespace pawpath
