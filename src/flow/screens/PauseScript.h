// The pause panel: time stands still (the timer, the slides and every wait
// on scaled time) and two blockers cover the in-game buttons until the
// player resumes.
#pragma once

#include "platform/Component.h"

namespace pawpath::platform {
class GameObject;
}

namespace pawpath {

class PauseScript : public platform::Component {
public:
    platform::GameObject* disbleIngameButton1 = nullptr;
    platform::GameObject* disbleIngameButton2 = nullptr;
    // Hides the board while the panel is up: with the clock stopped, a
    // board left to read would be free time to plan. Optional.
    platform::GameObject* boardCover = nullptr;

    void PauseGame();
    void UnPause();
    // The pause without its gate, sound and banner.
    void ForcePauseGame();
    // Time stopped under the panel, taps left as they are.
    void Midle();
    void MidleUnPause();

    void SetActive(bool isActive);
    // Hidden, and a pause left open under it undone: the next level must not
    // start frozen or with its buttons blocked.
    void Reset();
    bool IsShown() const;
    // The tile wave is bringing the board in: taps are closed, the clock runs.
    static bool WaveRunning();

private:
    void SetBlockers(bool shown);
    void SetRulesPause(bool paused);
};

}  // namespace pawpath
