// The HUD's undo button, and its keys U and Z (Ctrl+Z on a desktop arrives
// as Z): takes back the last removed pair or reshuffle. In the timed game an
// undo costs one hint; in relaxed mode it is free.
#pragma once

#include "platform/Component.h"

namespace pawpath {

class UndoButton : public platform::Component {
public:
    // Silent while the board is covered (a panel, a question, the pause) or
    // no level is in play; refused with the refusal sound when there is
    // nothing to take back, a removal or a slide is under way, or the timed
    // game has no hint left to pay with. True when the board went back.
    bool Press();

    void Update() override;
};

}  // namespace pawpath
