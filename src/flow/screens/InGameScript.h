// The in-game HUD's working parts: the level line, the hint count and its
// button, the sound, pause, new-game, exit, rate and orientation buttons in a
// landscape and a portrait layout, and the two questions (a new game, and
// quitting with the game saved for the next start).
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"

namespace pawpath::platform {
class Button;
class GameObject;
class GridLayout;
class Image;
class RectTransform;
class Text;
}  // namespace pawpath::platform

namespace pawpath {

class InGameScript : public platform::Component {
public:
    // The address of the store's page for a package: the identifier goes
    // after it. One constant, so no input ever builds the address.
    static constexpr const char* kStoreDetailsAddress = "https://store.example.org/store/apps/details?id=";
    // A second press this soon after an opened address is a double tap, not
    // a wish for two store pages.
    static constexpr double kRateRestSeconds = 1.0;

    platform::RectTransform* rec = nullptr;
    platform::GameObject* askPanel = nullptr;  // the new-game question
    platform::GameObject* landscapePanel = nullptr;
    platform::GameObject* portraitPanel = nullptr;
    // Each control has one copy in each layout; both are always written.
    platform::GameObject* findButton1 = nullptr;
    platform::GameObject* findButton2 = nullptr;
    platform::Sprite soundOnTexture;
    platform::Sprite SoundOffTexture;
    platform::GameObject* askQuit = nullptr;   // the quit question
    platform::Image* soundImage1 = nullptr;
    platform::Image* soundImage2 = nullptr;
    platform::Text* findText1 = nullptr;
    platform::Text* findText2 = nullptr;
    platform::Text* levelText = nullptr;
    platform::GridLayout* glg = nullptr;  // the portrait row of buttons; wider gaps in landscape

    // Ready for a level: hints (the saved count when continuing), HUD
    // shown, questions closed.
    void Reset(bool isLoadFromSave);
    void SetActive(bool isActive);
    void ResetCurrentLevel(int currentLevel);
    // The word for "level" in the interface's language.
    static std::string LevelWord();

    // The hint button: one hint, while there are some (always, in relaxed
    // mode), a level is played, taps are open and no tile slides, and only
    // when the rules object shows a pair the player does not see already.
    void Find();
    // Pays for a hint or an undo: false, and nothing spent, when none is
    // left; relaxed mode pays nothing.
    bool SpendHint();
    // The hint count on its badge: the number left, or the sign of no limit.
    void ShowFindCount();
    // The pause button.
    void Pause();
    // The sound button: no gate, so it works under a pause or a question.
    void SoundClick();
    // The rate button: the store's page of this game.
    void RateClick();
    bool IsLandscapeLayout() const;
    // Both copies of the sound picture.
    void ShowSoundPicture(bool isOn);

    // The orientation button, in every state: the other layout, the screen
    // and the camera turned, the tile pictures turned with them, and the
    // ads rebuilt for the new shape half a second later.
    void RotationGame();
    // The same turn to the placement asked for, without the button's click:
    // a screen that turned by itself (a phone in a browser).
    void TurnGame(bool toLandscape);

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
    void ChangeSoundTexture(bool isOn);
    // Pause, the hint, new game and exit act only on a level in play with
    // no panel over it.
    static bool InPlay();

    // The count's badge for the sign of no limit: this much wider, its
    // glyph this much larger than for a digit.
    static constexpr float kInfiniteBadgeWiden = 12.0f;
    static constexpr int kInfiniteFontGrow = 6;
    void FitCountBadges(bool infinite);
    bool badgesShowInfinite = false;

    int findInt = 2;
    double lastRateOpen = -1.0e9;
};

}  // namespace pawpath
