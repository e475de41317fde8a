// The back key (Escape, the phone's back button): during play it opens the
// pause panel (or switches the auto-play, when the game has one), on the
// pause panel it resumes, on a question it cancels.
#pragma once

#include "platform/Component.h"

namespace pawpath {

class ListenBackButton : public platform::Component {
public:
    void Update() override;

    void BackHome() {}
    void MidleHome() {}
};

}  // namespace pawpath
