/*
 * Ends a level as lost and offers the two ways on from there. GameOver moves the state from Ingame
 * to GameOver, closes the taps, shows the panel and records the result. Both buttons then leave
 * through the canvas's Reset and differ in its first argument.
 */
#include "flow/screens/LostScript.h"

#include "flow/screens/InGameScript.h"
#include "flow/MainCanvas.h"
#include "flow/MainObjControl.h"
#include "flow/MainState.h"
#include "persistence/Settings.h"
#include "persistence/Statistics.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/system/ApplicationService.h"
#include "rules/TypeAction.h"
#include "services/AdsCalls.h"
#include "services/PlaySound.h"

namespace pawpath {

void LostScript::GameOver() {
    // The state changes right after this check, so a second call returns here and the loss is
    // counted once.
    if (MainState::state != MainState::State::Ingame) return;
    MainState::state = MainState::State::GameOver;
    MainState::allowButton = false;
    AdsCalls::Get().ShowInterstitialDelay(0.3f);
    AdsCalls::Get().ShowBanner();
    if (levelText) levelText->text = InGameScript::LevelWord() + " " + std::to_string(Settings::GetLevel());
    SetActive(true);
    PlaySound(TypeAudio::SoundLose);
    Statistics::EndLevel(Statistics::Outcome::Lost, GetTime().time);
    if (const MainObjControl* holder = MainObjControl::Instant(); holder && holder->typeAction) {
        holder->typeAction->isGameOver = true;
    }
    // This only hides the questions. Their cancel path would also open the taps and hide the
    // banner, undoing what was set above.
    if (MainCanvas* canvas = MainCanvas::Main(); canvas && canvas->inGameScript) canvas->inGameScript->CheckCloseAskPanel();
    if (auto* app = GetScene().services.application) app->Log("level " + std::to_string(Settings::GetLevel()) + " lost");
}

void LostScript::TryAgainButton() {
    PlaySound(TypeAudio::SoundClick);
    // As on the win panel, the start sets the state itself.
    MainCanvas::Main()->Reset(true, false);
}

void LostScript::HomeButton() {
    PlaySound(TypeAudio::SoundClick);
    MainCanvas::Main()->Reset(false, false);
    // Written after the reset, so Select stands whatever state the reset left.
    MainState::state = MainState::State::Select;
}

void LostScript::SetActive(bool isActive) { GetGameObject().SetActive(isActive); }

bool LostScript::IsShown() const { return GetGameObject().IsActiveSelf(); }

}  // namespace pawpath
