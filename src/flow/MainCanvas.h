// The scene-wide holder of the screens, reached through MainCanvas::Main().
// Only the win panel exists so far; the other screens join it as they are built.
#pragma once

#include "platform/Component.h"

namespace pawpath {

class WinScript;

class MainCanvas : public platform::Component {
public:
    WinScript* winScript = nullptr;

    ~MainCanvas() override;

    // The holder of the scene made last; none before one is created.
    static MainCanvas* Main() { return mainCanvas; }

    void Awake() override;

private:
    static MainCanvas* mainCanvas;
};

}  // namespace pawpath
