// A banner that unfolds to show a level's number, holds a moment and folds
// away again: a way to announce a level over the board.
#pragma once

#include "platform/Component.h"
#include "platform/routine/Routine.h"

namespace pawpath::platform {
class Text;
}

namespace pawpath {

class LevelShowScript : public platform::Component {
public:
    platform::Text* lvText = nullptr;
    float duration = 0.25f;  // seconds of each unfold and fold

    // Shown, folded flat.
    void Reset();
    void SetActive(bool isActive);
    // After `waitTime` seconds, unfolds with `currentLevel`, holds, folds
    // and hides.
    void StartAnim(float waitTime, int currentLevel);

private:
    void SetLv(int newLv);
    platform::Routine ScaleOut(float waitTime, int currentLevel);
};

}  // namespace pawpath
