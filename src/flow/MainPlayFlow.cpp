/*
 * Answers questions about the running game and passes on commands by asking the global state and
 * the scene holders afresh on each call, keeping nothing itself. Where a holder or the part it
 * needs is missing, queries return false or zero and commands do nothing.
 */
#include "flow/MainPlayFlow.h"

#include "flow/MainCanvas.h"
#include "flow/MainObjControl.h"
#include "flow/MainState.h"
#include "flow/screens/LostScript.h"
#include "flow/screens/WinScript.h"
#include "flow/timer/bar.h"

namespace pawpath {

bool MainPlayFlow::IsIngame() const { return MainState::state == MainState::State::Ingame; }

bool MainPlayFlow::IsAllowButton() const { return MainState::allowButton; }

// Stricter than IsIngame: the level select screen must also be hidden.
bool MainPlayFlow::IsPlaying() const {
    const MainCanvas* canvas = MainCanvas::Main();
    return canvas && canvas->IsPlaying();
}

bool MainPlayFlow::IsWinShown() const {
    const MainCanvas* canvas = MainCanvas::Main();
    return canvas && canvas->winScript && canvas->winScript->IsShown();
}

bool MainPlayFlow::IsLostShown() const {
    const MainCanvas* canvas = MainCanvas::Main();
    return canvas && canvas->lostScript && canvas->lostScript->IsShown();
}

void MainPlayFlow::GameWin() {
    if (const MainCanvas* canvas = MainCanvas::Main(); canvas && canvas->winScript) canvas->winScript->GameWin();
}

void MainPlayFlow::ContinueButton() {
    if (const MainCanvas* canvas = MainCanvas::Main(); canvas && canvas->winScript) canvas->winScript->ContinueButton();
}

void MainPlayFlow::ReplayLevel() {
    // The first flag starts the stored level again and the second keeps the saved board out of it;
    // with both false the level select screen would open instead.
    if (MainCanvas* canvas = MainCanvas::Main()) canvas->Reset(true, false);
}

float MainPlayFlow::GetPlayedSeconds() const {
    const MainObjControl* holder = MainObjControl::Instant();
    return holder && holder->barScript ? holder->barScript->GetPlayedSeconds() : 0.0f;
}

float MainPlayFlow::GetDuration() const {
    const MainObjControl* holder = MainObjControl::Instant();
    return holder && holder->barScript ? holder->barScript->GetDuration() : 0.0f;
}

}  // namespace pawpath
