// The lost level's panel: the time ran out; the player tries the level
// again on a new board or goes back to the level select screen.
#pragma once

#include "platform/Component.h"

namespace pawpath::platform {
class RectTransform;
class Text;
}  // namespace pawpath::platform

namespace pawpath {

class LostScript : public platform::Component {
public:
    platform::RectTransform* rec = nullptr;
    platform::Text* levelText = nullptr;  // the level lost

    // Called by the timer when the level's time is used up; only a level
    // still in play can be lost.
    void GameOver();
    void TryAgainButton();
    void HomeButton();

    void SetActive(bool isActive);
    void Reset() { SetActive(false); }
    bool IsShown() const;
};

}  // namespace pawpath
