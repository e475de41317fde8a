#include "flow/screens/PauseScript.h"

#include "effects/TypeWater.h"
#include "flow/MainCanvas.h"
#include "flow/MainObjControl.h"
#include "flow/MainState.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "rules/TypeAction.h"
#include "services/AdsCalls.h"
#include "services/PlaySound.h"

namespace pawpath {

namespace {

void PlayClick() { PlaySound(TypeAudio::SoundClick); }

}  // namespace

void PauseScript::SetBlockers(bool shown) {
    if (disbleIngameButton1) disbleIngameButton1->SetActive(shown);
    if (disbleIngameButton2) disbleIngameButton2->SetActive(shown);
}

void PauseScript::SetRulesPause(bool paused) {
    if (const MainObjControl* holder = MainObjControl::Instant(); holder && holder->typeAction) {
        holder->typeAction->isPause = paused;
    }
}

void PauseScript::PauseGame() {
    // The wave that brings the board in keeps taps closed, yet the clock runs
    // under it: the pause is open there too.
    const MainCanvas* canvas = MainCanvas::Main();
    if (canvas ? !canvas->CanPause() : !MainState::allowButton) return;
    PlayClick();
    ForcePauseGame();
    AdsCalls::Get().ShowBanner();
}

void PauseScript::ForcePauseGame() {
    SetActive(true);
    MainState::allowButton = false;
    GetTime().timeScale = 0.0f;
    SetBlockers(true);
    SetRulesPause(true);
}

void PauseScript::UnPause() {
    PlayClick();
    GetTime().timeScale = 1.0f;
    // A pause taken during the wave gives the taps back to the wave, which
    // opens them once every tile is home.
    MainState::allowButton = !WaveRunning();
    AdsCalls::Get().HideBanner();
    SetBlockers(false);
    SetRulesPause(false);
    SetActive(false);
}

void PauseScript::Midle() {
    SetActive(true);
    GetTime().timeScale = 0.0f;
    SetRulesPause(true);
}

void PauseScript::MidleUnPause() {
    GetTime().timeScale = 1.0f;
    SetRulesPause(false);
    SetActive(false);
}

bool PauseScript::WaveRunning() {
    const MainObjControl* holder = MainObjControl::Instant();
    return holder && holder->typeWater && holder->typeWater->IsRunning();
}

void PauseScript::SetActive(bool isActive) {
    GetGameObject().SetActive(isActive);
    if (boardCover) boardCover->SetActive(isActive);
}

bool PauseScript::IsShown() const { return GetGameObject().IsActiveSelf(); }

void PauseScript::Reset() {
    if (IsShown() || GetTime().timeScale == 0.0f) GetTime().timeScale = 1.0f;
    SetBlockers(false);
    SetRulesPause(false);
    SetActive(false);
}

}  // namespace pawpath
