// The game scene: builds every object of the board, wires the holders and
// the references between them, and starts levels. SDL-free, so the program
// and the tests build the very same scene.
#pragma once

#include "board/Vec2.h"
#include "platform/math/Vector2.h"
#include "scene/assets/GameAssets.h"
#include "scene/GameTuning.h"

namespace pawpath::platform {
class Camera;
class GameObject;
class Scene;
}  // namespace pawpath::platform

namespace pawpath {

class CuberCreater;
class FaceCrt;
class BoardCursor;
class InGameScript;
class KeyboardFocus;
class LostScript;
class PauseScript;
class SelectLevelScript;
class bar;
class AutoSelect;
class TypeWater;
class LanguageSetup;
class LineControl;
class MainAudio;
class MainCanvas;
class MainObjControl;
class PlayFlow;
class RelaxedMode;
class StatisticsPanel;
class UndoButton;
class TypeAction;
class WinScript;

class GameScene {
public:
    // Builds into an empty scene whose services are set: the camera, the
    // holders, the sound player, the board, the rules object, the markers,
    // the path line and the interface. The settings are bound to the
    // scene's store and the global state starts afresh. The 144 tiles and
    // the level table are made by the first frame, which then shows the
    // level select screen or continues the saved game (or starts
    // `startLevel` when it is above 0).
    static GameScene Build(platform::Scene& scene, const GameAssets& assets, const GameTuning& tuning = {},
                           int startLevel = 0);

    // Starts a level directly, as a press on its button does: everything at
    // rest, then the level (before the first frame, the start-up runs first
    // and starts it). Slides and removals still under way from the last
    // board are cancelled.
    void StartLevel(int level);

    // The HUD's hint button.
    void AskHint();

    // Where cell `cell` appears on the screen, in pixels (y down).
    platform::Vector2 CellToScreen(const Vec2& cell) const;

    platform::Scene* scene = nullptr;
    platform::Camera* camera = nullptr;
    platform::GameObject* board = nullptr;
    MainObjControl* holder = nullptr;
    MainCanvas* mainCanvas = nullptr;
    // The flow's answers to the rules and the auto-play below it.
    PlayFlow* playFlow = nullptr;
    WinScript* winScript = nullptr;
    LostScript* lostScript = nullptr;
    PauseScript* pauseScript = nullptr;
    InGameScript* inGameScript = nullptr;
    SelectLevelScript* selectLevelScript = nullptr;
    bar* barScript = nullptr;
    MainAudio* audio = nullptr;
    CuberCreater* cubeCreater = nullptr;
    TypeAction* typeAction = nullptr;
    FaceCrt* faceCrt = nullptr;
    LineControl* lineCtr = nullptr;
    LanguageSetup* languageSetup = nullptr;
    // The interface's keyboard focus: a ring moved over the buttons of the
    // screen in front.
    KeyboardFocus* keyboardFocus = nullptr;
    // The keyboard's cell on the board.
    BoardCursor* boardCursor = nullptr;
    RelaxedMode* relaxedMode = nullptr;
    UndoButton* undoButton = nullptr;
    StatisticsPanel* statisticsPanel = nullptr;
    TypeWater* typeWater = nullptr;    // none when the tuning turns the wave off
    AutoSelect* autoSelect = nullptr;  // only in a game started to play itself
};

}  // namespace pawpath
