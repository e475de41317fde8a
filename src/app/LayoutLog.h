// The program's --log-layout aid: whenever a screen's layout changes (the
// start, a resize, a turn, a panel opening or closing), one log line per
// control and per text shown, in window pixels, once the change has settled.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/math/PixelRect.h"
#include "platform/math/Vector2.h"

namespace pawpath {

class GameScene;

class LayoutLog : public platform::Component {
public:
    GameScene* game = nullptr;

    void Update() override;

private:
    // What decides the layout: the screen, its safe area, the screens shown
    // and the HUD's layout. Cheap to read every frame.
    std::string Signature() const;

    std::string loggedFor;
    bool pending = false;
    std::vector<std::string> lastLines;  // the frame before, while a change settles
};

}  // namespace pawpath
