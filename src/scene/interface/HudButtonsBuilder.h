// Builds the HUD's buttons, once for the landscape layout (along the top
// edge) and once for the portrait one (a grid under the timer).
#pragma once

#include "flow/layout/ScreenLayout.h"

namespace pawpath::platform {
class GameObject;
}

namespace pawpath {

class InGameScript;
struct InterfaceKit;

struct HudButtonsBuilder {
    static void Build(const InterfaceKit& kit, platform::GameObject& hud, InGameScript& hudScript,
                      ScreenLayout& layout);

private:
    static void Music(const InterfaceKit& kit, platform::GameObject& parent, ScreenLayout::HudRow& row);
    // The buttons go to `layout`'s row, in their order.
    static void Row(const InterfaceKit& kit, platform::GameObject& parent, InGameScript& hudScript, bool landscape,
                    ScreenLayout& layout);
};

}  // namespace pawpath
