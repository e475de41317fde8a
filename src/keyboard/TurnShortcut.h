// The desktop's orientation shortcut: the O key presses the HUD's
// orientation button; a run may also ask for portrait as soon as the game
// has fitted its camera, as a player turning the game at once would.
#pragma once

#include "platform/Component.h"

namespace pawpath {

class GameScene;

class TurnShortcut : public platform::Component {
public:
    GameScene* game = nullptr;
    bool portraitAtStart = false;

    void Update() override;
};

}  // namespace pawpath
