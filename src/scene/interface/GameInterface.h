// The game's interface in the scene: the HUD with the timer bar, the level
// select screen, the pause panel with its blockers, the two questions and
// the win and lose panels, each button bound to its flow operation.
#pragma once

#include "scene/assets/GameAssets.h"
#include "scene/GameTuning.h"

namespace pawpath::platform {
class Scene;
}

namespace pawpath {

class InGameScript;
class ScreenLayout;
class KeyboardFocus;
class LanguageSetup;
class LostScript;
class PauseScript;
class SelectLevelScript;
class WinScript;
class bar;

struct GameInterface {
    // The screen the interface is laid out for, and how its scale follows
    // the real one (see CanvasScaler).
    static constexpr platform::Vector2 kReferenceResolution{1280, 720};
    static constexpr float kMatchWidthOrHeight = 0.5f;

    InGameScript* inGameScript = nullptr;
    WinScript* winScript = nullptr;
    LostScript* lostScript = nullptr;
    PauseScript* pauseScript = nullptr;
    SelectLevelScript* selectLevelScript = nullptr;
    bar* barScript = nullptr;
    KeyboardFocus* keyboardFocus = nullptr;
    ScreenLayout* screenLayout = nullptr;

    // Every screen starts hidden but the HUD; the first frame's start-up
    // decides what shows.
    static GameInterface Build(platform::Scene& scene, const GameAssets& assets, const GameTuning& tuning,
                               LanguageSetup& language);
};

}  // namespace pawpath
