#include "flow/InGameScript.h"

#include <string>

#include "board/CuberCreater.h"
#include "effects/ButtonLooks.h"
#include "flow/CameraPos.h"
#include "flow/LanguageSetup.h"
#include "flow/MainCanvas.h"
#include "flow/MainObjControl.h"
#include "flow/MainState.h"
#include "flow/PauseScript.h"
#include "flow/SelectLevelScript.h"
#include "flow/SoundSwitch.h"
#include "flow/WinScript.h"
#include "flow/bar.h"
#include "persistence/Settings.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/Time.h"
#include "platform/services/ApplicationService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Text.h"
#include "rules/TypeAction.h"
#include "services/AdsCalls.h"
#include "services/PlaySound.h"

namespace pawpath {

namespace {

void PlayClick() { PlaySound(TypeAudio::SoundClick); }

bool Shown(const platform::GameObject* panel) { return panel && panel->IsActiveSelf(); }

void Show(platform::GameObject* panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

// A package identifier as stores write them; anything else never reaches
// the address.
bool IsPackageIdentifier(const std::string& id) {
    if (id.empty()) return false;
    for (const char c : id) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

void InGameScript::Reset(bool isLoadFromSave) {
    findInt = isLoadFromSave ? Settings::GetHelp() : Settings::kHintsPerLevel;
    ShowFindCount();
    Show(findButton1, true);
    Show(findButton2, true);
    SetActive(true);
    CheckCloseAskPanel();
    ChangeSoundTexture(SoundSwitch::IsOn());
}

bool InGameScript::InPlay() {
    return MainState::state == MainState::State::Ingame && MainState::allowButton;
}

void InGameScript::ChangeSoundTexture(bool isOn) { SoundSwitch::Set(isOn); }

void InGameScript::ShowSoundPicture(bool isOn) {
    for (platform::Image* image : {soundImage1, soundImage2}) {
        if (image) image->sprite = isOn ? soundOnTexture : SoundOffTexture;
    }
}

void InGameScript::SoundClick() {
    if (SoundSwitch::IsOn()) {
        ChangeSoundTexture(false);
        return;
    }
    // Asked for before the volume comes up, and heard as it does.
    PlayClick();
    ChangeSoundTexture(true);
}

void InGameScript::RateClick() {
    const double now = GetTime().realtimeSinceStartup;
    if (now - lastRateOpen < kRateRestSeconds) return;
    PlayClick();
    auto* app = GetScene().services.application;
    if (!app) return;
    const std::string id = app->GetIdentifier();
    if (!IsPackageIdentifier(id)) {
        app->Log("rate: the package identifier is not one a store address can carry; nothing opened");
        return;
    }
    lastRateOpen = now;
    app->OpenURL(std::string(kStoreDetailsAddress) + id);
}

bool InGameScript::IsLandscapeLayout() const { return !portraitPanel || !portraitPanel->IsActiveSelf(); }

void InGameScript::SetActive(bool isActive) { GetGameObject().SetActive(isActive); }

std::string InGameScript::LevelWord() {
    const MainObjControl* holder = MainObjControl::Instant();
    return holder && holder->languageSetup ? holder->languageSetup->levelConver : std::string("Level");
}

void InGameScript::ResetCurrentLevel(int currentLevel) {
    if (levelText) levelText->text = LevelWord() + " " + std::to_string(currentLevel) + "/150";
}

void InGameScript::ShowFindCount() {
    const std::string count = std::to_string(findInt);
    for (platform::Text* text : {findText1, findText2}) {
        if (text) text->text = count;
    }
    // Dimmed at 0: still there, so the player sees the hints are spent.
    for (platform::GameObject* button : {findButton1, findButton2}) {
        if (auto* b = button ? button->GetComponent<platform::Button>() : nullptr) b->interactable = findInt > 0;
        if (auto* looks = button ? button->GetComponent<ButtonLooks>() : nullptr) looks->Refresh();
    }
}

void InGameScript::Find() {
    if (findInt < 1 || !InPlay()) return;
    const MainObjControl* holder = MainObjControl::Instant();
    if (!holder || !holder->typeAction || !holder->typeAction->IsAllTileStop()) return;
    if (!holder->typeAction->Find()) return;
    --findInt;
    ShowFindCount();
}

void InGameScript::Pause() {
    if (!InPlay()) return;
    if (MainCanvas* canvas = MainCanvas::Main(); canvas && canvas->pauseScript) canvas->pauseScript->PauseGame();
}

void InGameScript::RotationGame() {
    MainObjControl* holder = MainObjControl::Instant();
    CameraPos* camera = holder ? holder->camScript : nullptr;
    const bool toLandscape = CameraPos::IsScreenPortrait(GetScene());
    Show(landscapePanel, toLandscape);
    Show(portraitPanel, !toLandscape);
    if (camera) camera->TurnTo(toLandscape);
    if (glg) glg->spacing.x = toLandscape ? 62.5f : 50.0f;
    if (auto* app = GetScene().services.application) app->Log("RotationGame");
    PlayClick();
}

void InGameScript::New() {
    if (!InPlay()) return;
    PlayClick();
    MainState::allowButton = false;
    Show(askPanel, true);
    AdsCalls::Get().ShowBanner();
}

void InGameScript::Cancel() {
    PlayClick();
    Show(askPanel, false);
    MainState::allowButton = true;
    AdsCalls::Get().HideBanner();
}

void InGameScript::OKReplay() {
    PlayClick();
    AdsCalls::Get().ShowInterstitial();
    MainCanvas::Main()->Reset(false, false);
}

void InGameScript::ExitClick() {
    if (!InPlay()) return;
    PlayClick();
    MainState::allowButton = false;
    Show(askQuit, true);
    AdsCalls::Get().ShowBanner();
}

void InGameScript::AskExitCancel() {
    if (MainState::state != MainState::State::Ingame) return;
    PlayClick();
    Show(askQuit, false);
    MainState::allowButton = true;
    AdsCalls::Get().HideBanner();
}

void InGameScript::AskExitOK() {
    if (MainState::state != MainState::State::Ingame) return;
    PlayClick();
    SaveGame();
    StartCoroutine(WaitQuit());
}

void InGameScript::SaveGame() {
    const MainObjControl* holder = MainObjControl::Instant();
    const std::string board = holder->cubeCreater->GetMapSave();
    if (board.find_first_of("0123456789") == std::string::npos) {
        // The last pair is in its quarter second: the level is won, only its
        // panel has not opened. Keep the win, not a board the next start
        // would have to refuse and replay from the beginning.
        WinScript::RaiseProgress();
    } else {
        Settings::SaveGame(board, holder->barScript->GetTimeSave(), findInt);
    }
    MainState::state = MainState::State::Waiting;
    if (auto* app = GetScene().services.application) app->Log("saved");
}

void InGameScript::SaveForClose() {
    const MainCanvas* canvas = MainCanvas::Main();
    if (!canvas || !canvas->IsPlaying()) return;
    SaveGame();
}

platform::Routine InGameScript::WaitQuit() {
    co_await platform::WaitForSeconds{0.2};
    if (auto* app = GetScene().services.application) app->Quit();
}

void InGameScript::CheckCloseAskPanel() {
    if (Shown(askPanel)) Show(askPanel, false);
    if (Shown(askQuit)) Show(askQuit, false);
}

bool InGameScript::IsAskPanelShown() const { return Shown(askPanel); }
bool InGameScript::IsAskQuitShown() const { return Shown(askQuit); }

}  // namespace pawpath
