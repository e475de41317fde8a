// The game scene: builds every object of the board, wires the holders and
// the references between them, and starts levels. SDL-free, so the program
// and the tests build the very same scene.
#pragma once

#include "board/Vec2.h"
#include "platform/math/Vector2.h"
#include "scene/GameAssets.h"
#include "scene/GameTuning.h"

namespace pawpath::platform {
class Camera;
class GameObject;
class Scene;
}  // namespace pawpath::platform

namespace pawpath {

class CuberCreater;
class FaceCrt;
class LanguageSetup;
class LineControl;
class MainAudio;
class MainCanvas;
class MainObjControl;
class TypeAction;
class WinScript;

class GameScene {
public:
    // Builds into an empty scene whose services are set: the camera, the
    // holders, the sound player, the board with its 144 tiles (a level-1
    // board is dealt, taps are still closed), the rules object, the markers
    // and the path line.
    static GameScene Build(platform::Scene& scene, const GameAssets& assets, const GameTuning& tuning = {});

    // Starts a level directly, as the level select screen will: the rules
    // and markers reset, the level's movement type, a new board, play, taps.
    // Slides and removals still under way from the last board are cancelled.
    void StartLevel(int level);

    // The hint as the HUD's button gives it: only in play, with taps
    // allowed and no tile sliding. The hint count is the HUD's to keep.
    void AskHint();

    // Where cell `cell` appears on the screen, in pixels (y down).
    platform::Vector2 CellToScreen(const Vec2& cell) const;

    platform::Scene* scene = nullptr;
    platform::Camera* camera = nullptr;
    platform::GameObject* board = nullptr;
    MainObjControl* holder = nullptr;
    MainCanvas* mainCanvas = nullptr;
    WinScript* winScript = nullptr;
    MainAudio* audio = nullptr;
    CuberCreater* cubeCreater = nullptr;
    TypeAction* typeAction = nullptr;
    FaceCrt* faceCrt = nullptr;
    LineControl* lineCtr = nullptr;
    LanguageSetup* languageSetup = nullptr;
};

}  // namespace pawpath
