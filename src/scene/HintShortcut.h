// The desktop's hint shortcut: the H key asks for a hint the way the HUD's
// hint button does, with the same gates (in play, taps open, nothing sliding).
#pragma once

#include "platform/Component.h"

namespace pawpath {

class GameScene;

class HintShortcut : public platform::Component {
public:
    GameScene* game = nullptr;

    void Update() override;
};

}  // namespace pawpath
