#include "flow/MainCanvas.h"

#include <algorithm>

#include "board/CuberCreater.h"
#include "flow/screens/InGameScript.h"
#include "flow/screens/LostScript.h"
#include "flow/MainObjControl.h"
#include "flow/MainState.h"
#include "flow/screens/PauseScript.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/screens/WinScript.h"
#include "flow/timer/bar.h"
#include "persistence/SavedBoard.h"
#include "persistence/Settings.h"
#include "persistence/Statistics.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/system/ApplicationService.h"
#include "platform/system/ScreenService.h"
#include "rules/FaceCrt.h"
#include "rules/TypeAction.h"
#include "services/AdsCalls.h"

namespace pawpath {

MainCanvas* MainCanvas::mainCanvas = nullptr;

MainCanvas::~MainCanvas() {
    if (mainCanvas != this) return;
    mainCanvas = nullptr;
    // The settings were bound to this scene's store and log; neither
    // outlives the scene.
    Settings::Bind(nullptr);
}

void MainCanvas::Awake() { mainCanvas = this; }

void MainCanvas::Start() {
    if (!startedUp) StartUp();
}

void MainCanvas::StartUp() {
    startedUp = true;
    FixDragThresholUnit();
    Preload();
    // Cleared before anything is built from it: whatever happens to this
    // start, the saved game is not offered again.
    const int c = Settings::GetLoadSave();
    Settings::SetLoadSave(0);
    if (startLevel > 0) {
        Reset(false, false);
        selectLevelScript->StartPlayLevel(startLevel, false);
        return;
    }
    const bool resume = c == 1;
    if (resume) {
        const MainObjControl* holder = MainObjControl::Instant();
        const int kinds = holder && holder->cubeCreater ? static_cast<int>(holder->cubeCreater->listTileIcon.size()) : 0;
        const SavedBoard saved = SavedBoard::Parse(Settings::GetSave(), kinds);
        if (!saved.Ok()) {
            // The stored level is still the player's: it starts again, fresh.
            if (auto* app = GetScene().services.application) app->Log("saved game not continued: " + saved.reason);
            Reset(true, false);
            return;
        }
    }
    Reset(resume, resume);
}

void MainCanvas::FixDragThresholUnit() {
    platform::Input& input = GetScene().GetInput();
    const platform::ScreenService* screen = GetScene().services.screen;
    if (!screen) return;
    const int t = input.dragThreshold;
    const int scaled = static_cast<int>(screen->GetDpi() * static_cast<float>(t) / 160.0f);
    input.dragThreshold = std::max(t, scaled);
}

void MainCanvas::Preload() {
    const MainObjControl* holder = MainObjControl::Instant();
    // The scene may have made the tiles already, to fit the camera to them.
    if (holder->cubeCreater->listTileScript.Rows() == 0) holder->cubeCreater->CreateTile();
    holder->typeAction->PreLoad();
    selectLevelScript->Preload();
    inGameScript->ResetCurrentLevel(1);
}

void MainCanvas::Reset(bool isContinue, bool isLoadFromSave) {
    const MainObjControl* holder = MainObjControl::Instant();
    MainState::allowButton = false;
    // A level still open was left (a new game, home): its figures are kept.
    Statistics::EndLevel(Statistics::Outcome::Left, GetTime().time);
    holder->barScript->StopTimer();
    holder->typeAction->Reset();
    holder->barScript->Reset();
    holder->faceCrt->Reset();
    inGameScript->Reset(isLoadFromSave);
    winScript->Reset();
    lostScript->Reset();
    pauseScript->Reset();
    selectLevelScript->ReSet(isContinue, isLoadFromSave);
}

bool MainCanvas::IsPlaying() const {
    return MainState::state == MainState::State::Ingame && selectLevelScript && !selectLevelScript->IsShown();
}

bool MainCanvas::IsCovered() const {
    return (pauseScript && pauseScript->IsShown()) ||
           (inGameScript && (inGameScript->IsAskPanelShown() || inGameScript->IsAskQuitShown()));
}

bool MainCanvas::CanPause() const {
    if (!IsPlaying() || IsCovered()) return false;
    return MainState::allowButton || PauseScript::WaveRunning();
}

void MainCanvas::PauseForAbsence() {
    if (!IsPlaying()) return;
    const MainObjControl* holder = MainObjControl::Instant();
    if (holder && holder->typeAction && holder->typeAction->isPause) return;
    // An open question keeps the clock running, so it gives way to the pause.
    if (inGameScript->IsAskPanelShown() || inGameScript->IsAskQuitShown()) {
        inGameScript->CheckCloseAskPanel();
        MainState::allowButton = true;
    }
    // The same pause as the button's, without its click: nobody pressed
    // anything, and a sound as the window goes away would be a surprise.
    if (!CanPause()) return;
    pauseScript->ForcePauseGame();
    AdsCalls::Get().ShowBanner();
}

void MainCanvas::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) PauseForAbsence();
}

void MainCanvas::OnApplicationPause(bool paused) {
    if (paused) PauseForAbsence();
}

}  // namespace pawpath
