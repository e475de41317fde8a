// The end of a won level: the game leaves play and the win sound plays.
// The panel with its continue and home buttons comes with the game screens.
#pragma once

#include "platform/Component.h"

namespace pawpath {

class WinScript : public platform::Component {
public:
    // Called by the rules object once the level's last pair has gone.
    void GameWin();
};

}  // namespace pawpath
