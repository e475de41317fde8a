// Builds the level select screen: its title, the menu's sound toggle and
// the scrolling table the level buttons are made into at the first frame.
#pragma once

namespace pawpath::platform {
class GameObject;
}

namespace pawpath {

class InGameScript;
struct GameInterface;
struct GameTuning;
struct InterfaceKit;

struct SelectLevelBuilder {
    // Fills `ui.selectLevelScript`; returns the screen's object.
    static platform::GameObject& Build(const InterfaceKit& kit, platform::GameObject& canvas, const GameTuning& tuning,
                                       const InGameScript& hud, GameInterface& ui);

private:
    static void BuildHeader(const InterfaceKit& kit, platform::GameObject& select, const InGameScript& hud,
                            GameInterface& ui);
    static void BuildTable(const InterfaceKit& kit, platform::GameObject& select, GameInterface& ui);
};

}  // namespace pawpath
