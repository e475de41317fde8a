#include "rules/AutoSelect.h"

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "persistence/Settings.h"
#include "persistence/Statistics.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/system/ApplicationService.h"
#include "platform/routine/RoutineWaits.h"
#include "rules/GamePlaying.h"
#include "rules/PlayFlow.h"
#include "services/AdsCalls.h"

namespace pawpath {

AutoSelect* AutoSelect::main = nullptr;

AutoSelect::~AutoSelect() {
    if (main == this) main = nullptr;
}

void AutoSelect::Awake() { main = this; }

void AutoSelect::Toggle() {
    if (!flow || !flow->IsIngame() || Paused()) return;
    platform::ApplicationService* app = GetScene().services.application;
    if (IsPlaying() || switchedOn) {
        switchedOn = false;
        Halt();
        if (app) app->Log("auto-play off");
        return;
    }
    switchedOn = true;
    if (LevelInPlay()) Begin();
    if (app) app->Log("auto-play on");
}

void AutoSelect::Update() {
    if (IsPlaying()) {
        if (!MayRun()) {
            Halt();
            return;
        }
        // The pause's resume puts the clock back to normal speed; the
        // auto-play takes its own speed back once the pause is over.
        if (!Paused()) GetTime().timeScale = timeScale;
    } else if (switchedOn && LevelInPlay()) {
        Begin();
    }
}

void AutoSelect::Begin() {
    if (IsPlaying() || !gp || !cc) return;
    if (!Paused()) GetTime().timeScale = timeScale;
    IEAutoPlay = StartCoroutine(AutoPlay());
}

void AutoSelect::Halt() {
    IEAutoPlay.Stop();
    IEAutoPlay = {};
    if (!Paused()) GetTime().timeScale = 1.0f;
}

bool AutoSelect::LeftPlay() {
    if (MayRun()) return false;
    Halt();
    return true;
}

bool AutoSelect::LevelInPlay() const { return gp && flow && flow->IsPlaying() && !gp->isGameOver; }

bool AutoSelect::MayRun() const { return LevelInPlay() || (flow && flow->IsWinShown()); }

bool AutoSelect::Paused() const { return gp && gp->isPause; }

bool AutoSelect::Settled() const {
    if (!gp->IsAllTileStop() || Paused()) return false;
    return gp->number >= gp->winValue || (flow && flow->IsAllowButton());
}

void AutoSelect::ShowHint() {
    gp->FindTile();
    if (gp->HINT_POS0 && gp->HINT_POS1) ++hintsShown;
}

void AutoSelect::PressHint() {
    // Between the last pair's press and its count the board is empty and
    // the hint shows nothing: there is nothing to press then.
    if (!gp->HINT_POS0 || !gp->HINT_POS1) return;
    Tile* first = cc->listTileScript[*gp->HINT_POS0];
    Tile* second = cc->listTileScript[*gp->HINT_POS1];
    if (!first || !second) return;
    ++pairsPressed;
    Statistics::MarkAutoPlayed();
    first->Press();
    second->Press();
}

platform::Routine AutoSelect::AutoPlay() {
    for (;;) {
        while (!Settled()) {
            co_await platform::NextFrame{};
            if (LeftPlay()) co_return;
        }
        if (gp->number < gp->winValue) ShowHint();
        co_await platform::WaitForSeconds{delayFind_Press};
        if (LeftPlay()) co_return;

        if (gp->number < gp->winValue) {
            if (LevelInPlay()) PressHint();
            co_await platform::WaitForSeconds{delayNext};
            if (LeftPlay()) co_return;
            continue;
        }

        // Won. The player may go on or home before the wait is over: only
        // this level's own panel, still up, is pressed.
        const int won = Settings::GetLevel();
        co_await platform::WaitForSeconds{waitGameOver};
        if (LeftPlay()) co_return;
        // An interstitial over the panel takes its own time or the player's
        // close: nothing under it is pressed, as a player could not.
        while (AdsCalls::Get().IsInterstitialShowing()) {
            co_await platform::NextFrame{};
            if (LeftPlay()) co_return;
        }
        if (flow && flow->IsWinShown() && Settings::GetLevel() == won) {
            flow->ContinueButton();
            co_await platform::WaitForSeconds{1.0};
            if (LeftPlay()) co_return;
        }
    }
}

}  // namespace pawpath
