// The desktop's orientation shortcut: the O key presses the HUD's
// orientation button; a run may also ask for portrait as soon as the game
// has fitted its camera, as a player turning the game at once would, or have
// the game turn whenever the screen itself changes shape (a browser cannot
// turn the phone, but the player can).
#pragma once

#include <optional>

#include "platform/Component.h"

namespace pawpath {

class InGameScript;

class TurnShortcut : public platform::Component {
public:
    InGameScript* hud = nullptr;  // the HUD whose orientation button the key presses
    bool portraitAtStart = false;
    bool followScreen = false;

    void Update() override;

private:
    std::optional<bool> followedLandscape;  // the screen's shape last followed
};

}  // namespace pawpath
