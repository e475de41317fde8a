/*
 * Ends a won level and shows its panel. GameWin takes the state from play to GameOver, stops the
 * clock, raises the progress, closes the statistics and writes the time line; the two buttons then
 * leave through MainCanvas::Reset. The level number stored in Settings links these steps, as the
 * progress, the best time and the next level are all worked out from it.
 */
#include "flow/screens/WinScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "flow/screens/InGameScript.h"
#include "flow/MainCanvas.h"
#include "flow/MainObjControl.h"
#include "flow/MainState.h"
#include "flow/widgets/StarControl.h"
#include "flow/timer/bar.h"
#include "flow/screens/RelaxedMode.h"
#include "persistence/Settings.h"
#include "persistence/Statistics.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/system/ApplicationService.h"
#include "platform/ui/Text.h"
#include "services/AdsCalls.h"
#include "services/PlaySound.h"

namespace pawpath {

void WinScript::GameWin() {
    // The state changes on the next line, so a second call for the same win stops here.
    if (MainState::state != MainState::State::Ingame) return;
    MainState::state = MainState::State::GameOver;
    // The HUD's buttons stay under the panel; none of them may act there.
    MainState::allowButton = false;
    SetActive(true);
    if (star) star->SetActive(true);
    AdsCalls::Get().ShowInterstitialDelay(0.3f);
    AdsCalls::Get().ShowBanner();
    int seconds = 0;
    if (const MainObjControl* holder = MainObjControl::Instant(); holder && holder->barScript) {
        holder->barScript->StopTimer();
        // Rounded to the nearest second but at least 1, because a stored best of 0 means no
        // record: a win after 0.3 seconds counts as 1.
        seconds = std::max(1, static_cast<int>(std::lround(holder->barScript->GetPlayedSeconds())));
    }
    PlaySound(TypeAudio::SoundWin);
    if (MainCanvas* canvas = MainCanvas::Main(); canvas && canvas->inGameScript) canvas->inGameScript->CheckCloseAskPanel();

    const int level = Settings::GetLevel();
    RaiseProgress();
    // A level the auto-play had a hand in is no record of the player's.
    const bool record = !Statistics::IsAutoPlayed();
    Statistics::EndLevel(Statistics::Outcome::Won, GetTime().time);
    ShowTimes(level, seconds, record);
    if (auto* app = GetScene().services.application) app->Log("level " + std::to_string(level) + " won");
}

void WinScript::RaiseProgress() {
    const int level = Settings::GetLevel();
    const int maxLevel = Settings::GetMaxLevel();
    // Only a win at the highest open level opens another: with 12 open, winning 12 opens 13 and
    // winning 5 changes nothing.
    if (level == maxLevel && maxLevel < Settings::kLastLevel) Settings::SetMaxLevel(maxLevel + 1);
}

void WinScript::ShowTimes(int level, int seconds, bool record) {
    if (titleText) titleText->text = InGameScript::LevelWord() + " " + std::to_string(level);
    // Without a clock a time is no record: the relaxed panel shows none.
    if (RelaxedMode::IsOn()) {
        if (timeText) timeText->text.clear();
        return;
    }
    // Read before SetBestTime, as the line below the title still needs the old value.
    const int best = Settings::GetBestTime(level);
    // An equal time is no new best: against 90 seconds, 85 is stored, while 90 shows the old best
    // as 1:30.
    const bool newBest = record && (best == 0 || seconds < best);
    if (newBest) Settings::SetBestTime(level, seconds);
    if (timeText) {
        std::string line = timeWord + " " + bar::ClockText(seconds);
        if (newBest) line += "  " + newBestWord;
        else if (best > 0) line += "  " + bestWord + " " + bar::ClockText(best);
        timeText->text = line;
    }
}

void WinScript::ContinueButton() {
    PlaySound(TypeAudio::SoundClick);
    // Stored before Reset, which is given no level number.
    Settings::SetLevel(Settings::GetLevel() + 1);
    // The start puts the state in play itself; setting it again here would
    // overwrite a loss that the start already reported.
    MainCanvas::Main()->Reset(true, false);
}

void WinScript::HomeButton() {
    PlaySound(TypeAudio::SoundClick);
    MainCanvas::Main()->Reset(false, false);
    // Set after Reset, so Home is the state that remains whatever Reset did to it.
    MainState::state = MainState::State::Home;
}

void WinScript::ShowAgain() {
    // Once HomeButton has set Home, a late call does nothing.
    if (!IsShown() || MainState::state != MainState::State::GameOver) return;
    SetActive(true);
    if (star) star->SetActive(true);
}

void WinScript::SetActive(bool isActive) { GetGameObject().SetActive(isActive); }

bool WinScript::IsShown() const { return GetGameObject().IsActiveSelf(); }

}  // namespace pawpath
