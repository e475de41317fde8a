// Keyboard play: routes the arrows, Tab, Enter and Space each frame to the
// board's cursor while a level is played and to the interface's focus
// everywhere else, and hides the cursor once a pointer is used instead.
#pragma once

#include "platform/Component.h"

namespace pawpath {

class BoardCursor;
class KeyboardFocus;
class InGameScript;

class KeyboardPlay : public platform::Component {
public:
    KeyboardFocus* focus = nullptr;
    BoardCursor* cursor = nullptr;
    InGameScript* hud = nullptr;  // the HUD's screen, the one layer the board shares

    void Update() override;

private:
    // The keys act on the board: a level is played, no panel is in front,
    // and Tab has not taken the focus up to a HUD button.
    bool OnBoard() const;
    void Tab(bool forward);
};

}  // namespace pawpath
