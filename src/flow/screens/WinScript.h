// The won level's panel: the game leaves play, the next level opens, and
// the player goes on to it or back to the level select screen.
#pragma once

#include <string>

#include "platform/Component.h"

namespace pawpath::platform {
class RectTransform;
class Text;
}  // namespace pawpath::platform

namespace pawpath {

class StarControl;

class WinScript : public platform::Component {
public:
    platform::RectTransform* rec = nullptr;
    platform::Text* titleText = nullptr;  // the level won
    platform::Text* timeText = nullptr;   // this win's time and the level's best
    StarControl* star = nullptr;          // pops in over the panel
    // The words of the time line, in the interface's language.
    std::string timeWord = "Time";
    std::string bestWord = "Best";
    std::string newBestWord = "New best!";

    // Called by the rules object once the level's last pair has gone; only
    // a level still in play can be won (a pair that finishes its removal
    // after the time ran out does not count).
    void GameWin();
    // A win of the stored level opens the next one, up to the last level.
    static void RaiseProgress();
    void ContinueButton();
    void HomeButton();

    // An interstitial that covered the panel has gone: the panel comes into
    // view again as it first did, its star popping in, so the time and a
    // new best are seen. Nothing when the panel is not up.
    void ShowAgain();

    void SetActive(bool isActive);
    void Reset() { SetActive(false); }
    bool IsShown() const;

private:
    // `record` false: the time is shown but never stored as a best.
    void ShowTimes(int level, int seconds, bool record);
};

}  // namespace pawpath
