// The in-game HUD's working parts: the hint count and its button, the pause
// button, the level line, the two questions (a new game, and quitting with
// the game saved for the next start), and the switch between its landscape
// and portrait layouts.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/routine/Routine.h"

namespace pawpath::platform {
class GameObject;
class GridLayout;
class RectTransform;
class Text;
}  // namespace pawpath::platform

namespace pawpath {

class InGameScript : public platform::Component {
public:
    platform::RectTransform* rec = nullptr;
    platform::GameObject* askPanel = nullptr;  // the new-game question
    platform::GameObject* landscapePanel = nullptr;
    platform::GameObject* portraitPanel = nullptr;
    platform::GameObject* askQuit = nullptr;   // the quit question
    // The hint button and its count, one copy in each layout, always written together.
    platform::GameObject* findButton1 = nullptr;
    platform::GameObject* findButton2 = nullptr;
    platform::Text* findText1 = nullptr;
    platform::Text* findText2 = nullptr;
    platform::Text* levelText = nullptr;
    platform::GridLayout* glg = nullptr;  // the HUD's button grid; wider gaps in landscape

    // Ready for a level: hints (the saved count when continuing), HUD
    // shown, questions closed.
    void Reset(bool isLoadFromSave);
    void SetActive(bool isActive);
    void ResetCurrentLevel(int currentLevel);
    // The word for "level" in the interface's language.
    static std::string LevelWord();

    // The hint button: one hint, while there are some (always, in relaxed
    // mode), taps are open and no tile slides.
    void Find();
    // Pays for a hint or an undo: false, and nothing spent, when none is
    // left; relaxed mode pays nothing.
    bool SpendHint();
    // The hint count on its badge: the number left, or the sign of no limit.
    void ShowFindCount();
    // The pause button.
    void Pause();

    // The orientation button, in every state: the other layout, the screen
    // and the camera turned, the tile pictures turned with them, and the
    // ads rebuilt for the new shape half a second later.
    void RotationGame();

    void New();
    void Cancel();
    void OKReplay();
    void ExitClick();
    void AskExitOK();
    void AskExitCancel();
    // A win or a loss closes whichever question is open.
    void CheckCloseAskPanel();

    // The window closed during play: the game is kept exactly as the quit
    // question keeps it, so the next start continues it. Elsewhere nothing
    // is written.
    void SaveForClose();

    int GetFindInt() const { return findInt; }
    bool IsAskPanelShown() const;
    bool IsAskQuitShown() const;

private:
    void SaveGame();
    platform::Routine WaitQuit();

    int findInt = 2;
};

}  // namespace pawpath
