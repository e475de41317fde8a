// The HUD's undo button, and its keys U and Z (Ctrl+Z on a desktop arrives
// as Z): takes back the last removed pair or reshuffle. In the timed game an
// undo costs one hint; in relaxed mode it is free.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace pawpath::platform {
class Button;
}

namespace pawpath {

class UndoButton : public platform::Component {
public:
    // The button's copy in each HUD layout: shown disabled while there is
    // nothing to take back or no hint to pay with, and shaken at a refusal.
    std::vector<platform::Button*> buttons;

    // Silent while the board is covered (a panel, a question, the pause) or
    // no level is in play; refused with the refusal sound when there is
    // nothing to take back, a removal or a slide is under way, or the timed
    // game has no hint left to pay with. True when the board went back.
    bool Press();

    void Update() override;

private:
    // Disabled, or not, as the undo could be paid for; written only on a change.
    void ShowUsable();
    int shownUsable = -1;
};

}  // namespace pawpath
