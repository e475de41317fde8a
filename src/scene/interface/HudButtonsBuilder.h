// Builds the HUD's buttons, once for the landscape layout (along the top
// edge) and once for the portrait one (a grid under the timer).
#pragma once

namespace pawpath::platform {
class GameObject;
}

namespace pawpath {

class InGameScript;
struct InterfaceKit;

struct HudButtonsBuilder {
    static void Build(const InterfaceKit& kit, platform::GameObject& hud, InGameScript& hudScript);

private:
    // `step` 0: the parent is a grid that places the buttons itself.
    static void Row(const InterfaceKit& kit, platform::GameObject& parent, InGameScript& hudScript, float step,
                    bool landscape);
};

}  // namespace pawpath
