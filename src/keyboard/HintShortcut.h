// The desktop's hint shortcut: the H key presses the HUD's hint button, with
// its count and its gates (in play, taps open, nothing sliding).
#pragma once

#include "platform/Component.h"

namespace pawpath {

class InGameScript;

class HintShortcut : public platform::Component {
public:
    InGameScript* hud = nullptr;  // the HUD whose hint button the key presses

    void Update() override;
};

}  // namespace pawpath
