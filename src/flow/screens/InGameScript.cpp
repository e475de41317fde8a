#include "flow/screens/InGameScript.h"

#include <string>
#include <utility>

#include "board/CuberCreater.h"
#include "effects/ButtonLooks.h"
#include "flow/camera/CameraPos.h"
#include "flow/language/LanguageSetup.h"
#include "flow/MainCanvas.h"
#include "flow/MainObjControl.h"
#include "flow/MainState.h"
#include "flow/screens/PauseScript.h"
#include "flow/screens/RelaxedMode.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/widgets/RefusedPress.h"
#include "flow/widgets/SoundSwitch.h"
#include "flow/screens/WinScript.h"
#include "flow/timer/bar.h"
#include "persistence/Settings.h"
#include "persistence/Statistics.h"
#include "platform/GameObject.h"
#include "platform/system/ScreenService.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/system/ApplicationService.h"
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

// A question over the HUD, new game or exit: the taps stop beneath it and
// the banner stands while it is open.
void OpenQuestion(platform::GameObject* panel) {
    PlayClick();
    MainState::allowButton = false;
    Show(panel, true);
    AdsCalls::Get().ShowBanner();
}

void CloseQuestion(platform::GameObject* panel) {
    PlayClick();
    Show(panel, false);
    MainState::allowButton = true;
    AdsCalls::Get().HideBanner();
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
    // Relaxed play has no count to show.
    const bool relaxed = RelaxedMode::IsOn();
    const std::string shown = relaxed ? std::string("\u221E") : std::to_string(findInt);
    for (platform::Text* count : {findText1, findText2}) {
        if (count) count->text = shown;
    }
    FitCountBadges(relaxed);
    // Dimmed at 0: still there, so the player sees the hints are spent.
    for (platform::GameObject* button : {findButton1, findButton2}) {
        if (auto* b = button ? button->GetComponent<platform::Button>() : nullptr) b->interactable = relaxed || findInt > 0;
        if (auto* looks = button ? button->GetComponent<ButtonLooks>() : nullptr) looks->Refresh();
    }
}

void InGameScript::FitCountBadges(bool infinite) {
    if (infinite == badgesShowInfinite) return;
    badgesShowInfinite = infinite;
    // The sign of no limit is wider than a digit and reads small at a
    // digit's size: its badge grows round it, and shrinks back for digits.
    const float widen = infinite ? kInfiniteBadgeWiden : -kInfiniteBadgeWiden;
    const int grow = infinite ? kInfiniteFontGrow : -kInfiniteFontGrow;
    for (platform::Text* count : {findText1, findText2}) {
        if (!count) continue;
        count->fontSize += grow;
        platform::GameObject* badge = count->GetGameObject().GetParent();
        if (auto* rect = badge ? badge->GetComponent<platform::RectTransform>() : nullptr) rect->sizeDelta.x += widen;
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
    if (!InPlay()) return;
    const MainObjControl* holder = MainObjControl::Instant();
    // Spent only when the rules object shows a pair the player does not see yet.
    const bool shown = (RelaxedMode::IsOn() || findInt >= 1) && holder && holder->typeAction &&
                       holder->typeAction->IsAllTileStop() && holder->typeAction->Find();
    if (!shown) {
        // Still silent, but seen: the button shakes its "no".
        RefusedPress::Shake(findButton1);
        RefusedPress::Shake(findButton2);
        return;
    }
    SpendHint();
    Statistics::CountHint();
}

void InGameScript::Pause() {
    // PauseGame holds the gate: bare play, or the wave that opens it.
    if (MainCanvas* canvas = MainCanvas::Main(); canvas && canvas->pauseScript) canvas->pauseScript->PauseGame();
}

void InGameScript::RotationGame() {
    // Which way the game stands is read from the screen, which follows each
    // press. A screen that cannot turn (a page in a browser) never does:
    // there the game's own placement says it, so that a second press turns
    // the view back instead of asking for the same turn again.
    const platform::ScreenService* screen = GetScene().services.screen;
    const MainObjControl* holder = MainObjControl::Instant();
    const CameraPos* camera = holder ? holder->camScript : nullptr;
    const bool standsPortrait = screen != nullptr && !screen->CanTurn() && camera != nullptr
                                    ? !camera->IsLandscapePlacement()
                                    : CameraPos::IsScreenPortrait(GetScene());
    TurnGame(standsPortrait);
    PlayClick();
}

void InGameScript::TurnGame(bool toLandscape) {
    MainObjControl* holder = MainObjControl::Instant();
    CameraPos* camera = holder ? holder->camScript : nullptr;
    Show(landscapePanel, toLandscape);
    Show(portraitPanel, !toLandscape);
    if (camera) camera->TurnTo(toLandscape);
    if (glg) glg->spacing.x = toLandscape ? 62.5f : 50.0f;
    if (auto* app = GetScene().services.application) app->Log("RotationGame");
}

void InGameScript::New() {
    if (!InPlay()) return;
    OpenQuestion(askPanel);
}

void InGameScript::Cancel() { CloseQuestion(askPanel); }

void InGameScript::OKReplay() {
    PlayClick();
    AdsCalls::Get().ShowInterstitial();
    MainCanvas::Main()->Reset(false, false);
}

void InGameScript::ExitClick() {
    if (!InPlay()) return;
    OpenQuestion(askQuit);
}

void InGameScript::AskExitCancel() {
    if (MainState::state != MainState::State::Ingame) return;
    CloseQuestion(askQuit);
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
        Statistics::EndLevel(Statistics::Outcome::Won, GetTime().time);
    } else {
        // The run ends here: the level's figures so far are kept with the
        // board, and its continuation next time counts as a level of its own.
        platform::PreferenceBatch figures;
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
