// The flow's answers to the rules and the auto-play below it: the global
// state, the screens of MainCanvas and the timer, read through the holders.
// One sits on the canvas object; the scene hands it to the objects that ask.
#pragma once

#include "platform/Component.h"
#include "rules/PlayFlow.h"

namespace pawpath {

class MainPlayFlow : public platform::Component, public PlayFlow {
public:
    bool IsIngame() const override;
    bool IsAllowButton() const override;
    bool IsPlaying() const override;
    bool IsWinShown() const override;
    bool IsLostShown() const override;
    void GameWin() override;
    void ContinueButton() override;
    void ReplayLevel() override;
    float GetPlayedSeconds() const override;
    float GetDuration() const override;
};

}  // namespace pawpath
