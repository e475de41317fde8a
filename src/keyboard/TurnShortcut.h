// The desktop's orientation shortcut: the O key presses the HUD's
// orientation button; a run may also ask for portrait as soon as the game
// has fitted its camera, as a player turning the game at once would.
#pragma once

#include "platform/Component.h"

namespace pawpath {

class InGameScript;

class TurnShortcut : public platform::Component {
public:
    InGameScript* hud = nullptr;  // the HUD whose orientation button the key presses
    bool portraitAtStart = false;

    void Update() override;
};

}  // namespace pawpath
