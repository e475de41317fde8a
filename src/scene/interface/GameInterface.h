// The game's interface in the scene: the HUD with the timer bar, the level
// select screen, the pause panel with its blockers, the two questions and
// the win and lose panels, each button bound to its flow operation.
#pragma once

#include "scene/assets/GameAssets.h"
#include "scene/GameTuning.h"

namespace pawpath::platform {
class Camera;
class Scene;
}  // namespace pawpath::platform

namespace pawpath {

class InGameScript;
class KeyboardFocus;
class LanguageSetup;
class LostScript;
class PauseScript;
class SelectLevelScript;
class WinScript;
class bar;

struct GameInterface {
    InGameScript* inGameScript = nullptr;
    WinScript* winScript = nullptr;
    LostScript* lostScript = nullptr;
    PauseScript* pauseScript = nullptr;
    SelectLevelScript* selectLevelScript = nullptr;
    bar* barScript = nullptr;
    KeyboardFocus* keyboardFocus = nullptr;

    // How far down from the screen's top edge the HUD reaches in each
    // layout, in interface units: the board is kept below it.
    static constexpr float hudHeightLandscape = 84.0f;
    static constexpr float hudHeightPortrait = 245.0f;

    // Every screen starts hidden but the HUD; the first frame's start-up
    // decides what shows.
    static GameInterface Build(platform::Scene& scene, const GameAssets& assets, const GameTuning& tuning,
                               platform::Camera& camera, LanguageSetup& language);
};

}  // namespace pawpath
