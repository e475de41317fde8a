// Builds the two panels that end a level: the win panel with its star, time
// and best time, and the lose panel.
#pragma once

namespace pawpath::platform {
class GameObject;
}

namespace pawpath {

struct GameInterface;
struct InterfaceKit;

struct EndPanelBuilder {
    // Fill `ui.winScript` and `ui.lostScript`; each returns its cover.
    static platform::GameObject& BuildWin(const InterfaceKit& kit, platform::GameObject& canvas, GameInterface& ui);
    static platform::GameObject& BuildLose(const InterfaceKit& kit, platform::GameObject& canvas, GameInterface& ui);
};

}  // namespace pawpath
