// Builds the in-game HUD: the timer bar, the level plate and the row of
// buttons in each of its two layouts.
#pragma once

namespace pawpath::platform {
class GameObject;
}

namespace pawpath {

struct GameInterface;
struct InterfaceKit;

struct HudBuilder {
    // Fills the HUD's fields of `ui`; returns the HUD's object.
    static platform::GameObject& Build(const InterfaceKit& kit, platform::GameObject& canvas, GameInterface& ui);

private:
    static void BuildTimer(const InterfaceKit& kit, platform::GameObject& hud, GameInterface& ui);
};

}  // namespace pawpath
