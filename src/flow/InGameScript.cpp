/*
 * Handles the presses of the in-game controls, using state shared through MainState and the two
 * scene holders. The hint, the pause and the opening of a question all need
 * MainState::allowButton; an opened question closes that gate and its cancel opens it again. Hints
 * are counted in findInt and carried out by the rules object. Confirming the quit question saves
 * the game, sets the state to Waiting and quits after a short wait, while SaveForClose runs the
 * same save without quitting.
 */
#include "flow/InGameScript.h"

#include <string>
#include <utility>

#include "board/CuberCreater.h"
#include "flow/CameraPos.h"
#include "flow/LanguageSetup.h"
#include "flow/MainCanvas.h"
#include "flow/MainObjControl.h"
#include "flow/MainState.h"
#include "flow/PauseScript.h"
#include "flow/RelaxedMode.h"
#include "flow/SelectLevelScript.h"
#include "flow/WinScript.h"
#include "flow/bar.h"
#include "persistence/Settings.h"
#include "persistence/Statistics.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/services/ApplicationService.h"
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

}  // namespace

void InGameScript::Reset(bool isLoadFromSave) {
    findInt = isLoadFromSave ? Settings::GetHelp() : Settings::kHintsPerLevel;
    ShowFindCount();
    Show(findButton1, true);
    Show(findButton2, true);
    SetActive(true);
    CheckCloseAskPanel();
}

void InGameScript::SetActive(bool isActive) { GetGameObject().SetActive(isActive); }

std::string InGameScript::LevelWord() {
    const MainObjControl* holder = MainObjControl::Instant();
    return holder && holder->languageSetup ? holder->languageSetup->levelConver : std::string("Level");
}

void InGameScript::ResetCurrentLevel(int currentLevel) {
    // The total is written out here, so it must change together with
    // SelectLevelScript::kLevelCount. With the fallback word, level 7 reads "Level 7/150".
    if (levelText) levelText->text = LevelWord() + " " + std::to_string(currentLevel) + "/150";
}

void InGameScript::ShowFindCount() {
    // Relaxed play has no count to show.
    const std::string shown = RelaxedMode::IsOn() ? std::string("\u221E") : std::to_string(findInt);
    for (platform::Text* count : {findText1, findText2}) {
        if (count) count->text = shown;
    }
}

bool InGameScript::SpendHint() {
    if (RelaxedMode::IsOn()) return true;
    if (findInt < 1) return false;
    --findInt;
    ShowFindCount();
    return true;
}

void InGameScript::Find() {
    if (!MainState::allowButton) return;
    const MainObjControl* holder = MainObjControl::Instant();
    if (!holder || !holder->typeAction || !holder->typeAction->IsAllTileStop()) return;
    // Comes after the other checks because it takes the hint: a press refused above costs nothing.
    // Outside relaxed mode a count of 1 drops to 0 here, and the next press stops at this line.
    if (!SpendHint()) return;
    holder->typeAction->Find();
    Statistics::CountHint();
}

void InGameScript::Pause() {
    if (!MainState::allowButton) return;
    if (MainCanvas* canvas = MainCanvas::Main(); canvas && canvas->pauseScript) canvas->pauseScript->PauseGame();
}

void InGameScript::RotationGame() {
    MainObjControl* holder = MainObjControl::Instant();
    CameraPos* camera = holder ? holder->camScript : nullptr;
    // The present shape decides the next one: a portrait screen gives true, so landscape follows.
    // It is read once, before the camera turns, so that panels, camera and grid gaps all agree.
    const bool toLandscape = CameraPos::IsScreenPortrait(GetScene());
    Show(landscapePanel, toLandscape);
    Show(portraitPanel, !toLandscape);
    if (camera) camera->TurnTo(toLandscape);
    if (glg) glg->spacing.x = toLandscape ? 62.5f : 50.0f;
    if (auto* app = GetScene().services.application) app->Log("RotationGame");
    PlayClick();
}

void InGameScript::New() {
    if (!MainState::allowButton) return;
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
    // Two false flags lead to the level select screen instead of a new start of the stored level.
    // The question is not hidden here because this call comes back to Reset above, which closes
    // it.
    MainCanvas::Main()->Reset(false, false);
}

void InGameScript::ExitClick() {
    if (!MainState::allowButton) return;
    PlayClick();
    MainState::allowButton = false;
    Show(askQuit, true);
    AdsCalls::Get().ShowBanner();
}

void InGameScript::AskExitCancel() {
    // Once the quit is confirmed the state is Waiting, so a late cancel cannot open the taps again
    // during the wait.
    if (MainState::state != MainState::State::Ingame) return;
    PlayClick();
    Show(askQuit, false);
    MainState::allowButton = true;
    AdsCalls::Get().HideBanner();
}

void InGameScript::AskExitOK() {
    // SaveGame leaves the Ingame state, so a second press returns here and neither saves nor
    // starts the quit twice.
    if (MainState::state != MainState::State::Ingame) return;
    PlayClick();
    SaveGame();
    StartCoroutine(WaitQuit());
}

void InGameScript::SaveGame() {
    const MainObjControl* holder = MainObjControl::Instant();
    const std::string board = holder->cubeCreater->GetMapSave();
    // A single digit anywhere in the text takes the saving branch; a text with none is read as a
    // cleared board.
    if (board.find_first_of("0123456789") == std::string::npos) {
        // The last pair is in its quarter second: the level is won, only its
        // panel has not opened. Keep the win, not a board the next start
        // would have to refuse and replay from the beginning.
        WinScript::RaiseProgress();
        Statistics::EndLevel(Statistics::Outcome::Won, GetTime().time);
    } else {
        // The run ends here: the level's figures so far are kept with the
        // board, and its continuation next time counts as a level of its own.
        platform::PreferenceBatch figures;
        // Puts the figures into the batch that is handed to Settings::SaveGame with the board
        // below. The batch is moved there, so nothing may be added to it afterwards.
        Statistics::EndLevelInto(figures, Statistics::Outcome::Left, GetTime().time);
        // A relaxed level has no clock; the bar still holds the last timed level's.
        const int timeSave = RelaxedMode::IsOn() ? 0 : holder->barScript->GetTimeSave();
        Settings::SaveGame(board, timeSave, findInt, std::move(figures));
    }
    MainState::state = MainState::State::Waiting;
    if (auto* app = GetScene().services.application) app->Log("saved");
}

void InGameScript::SaveForClose() {
    const MainCanvas* canvas = MainCanvas::Main();
    // IsPlaying needs the Ingame state and a hidden level select screen. After a confirmed quit
    // the state is Waiting, so a close during that wait does not save again.
    if (!canvas || !canvas->IsPlaying()) return;
    SaveGame();
}

platform::Routine InGameScript::WaitQuit() {
    co_await platform::WaitForSeconds{0.2};
    if (auto* app = GetScene().services.application) app->Quit();
}

// Only hides the panels and leaves MainState::allowButton as it was. A caller that goes back to
// play has to open the taps itself, as MainCanvas::PauseForAbsence does.
void InGameScript::CheckCloseAskPanel() {
    if (Shown(askPanel)) Show(askPanel, false);
    if (Shown(askQuit)) Show(askQuit, false);
}

bool InGameScript::IsAskPanelShown() const { return Shown(askPanel); }
bool InGameScript::IsAskQuitShown() const { return Shown(askQuit); }

}  // namespace pawpath
