// Builds the pause panel and the two invisible blockers that keep the HUD
// and the board from taking presses while the game is paused.
#pragma once

namespace pawpath::platform {
class GameObject;
}

namespace pawpath {

struct GameInterface;
struct InterfaceKit;

struct PauseBuilder {
    // A blocker goes onto the canvas when it is made, under every screen
    // made after it.
    static platform::GameObject& BuildBlocker(const InterfaceKit& kit, platform::GameObject& canvas, const char* name);
    // Fills `ui.pauseScript`; returns the panel's cover.
    static platform::GameObject& Build(const InterfaceKit& kit, platform::GameObject& canvas,
                                       platform::GameObject& blockerTop, platform::GameObject& blockerBoard,
                                       GameInterface& ui);
};

}  // namespace pawpath
