// What the rules and the auto-play ask of the game flow above them: the
// global state, whether a level is on the board, the panels at its end, the
// win, the press of Continue and the level's clock. The flow answers it; the
// scene hands it to each object that asks when it assembles the game.
#pragma once

namespace pawpath {

class PlayFlow {
public:
    virtual ~PlayFlow() = default;

    // The global state is Ingame.
    virtual bool IsIngame() const = 0;
    // The gate for taps on tiles and for the in-game buttons is open.
    virtual bool IsAllowButton() const = 0;
    // A level is on the board: not the level select screen.
    virtual bool IsPlaying() const = 0;
    virtual bool IsWinShown() const = 0;
    virtual bool IsLostShown() const = 0;
    // The board was cleared: the win panel takes over.
    virtual void GameWin() = 0;
    // The win panel's Continue, as a player presses it.
    virtual void ContinueButton() = 0;
    // Everything at rest and the stored level started afresh, as the lose
    // panel's try again does.
    virtual void ReplayLevel() = 0;
    // The level's clock: game seconds played, and its limit.
    virtual float GetPlayedSeconds() const = 0;
    virtual float GetDuration() const = 0;

protected:
    PlayFlow() = default;
    PlayFlow(const PlayFlow&) = default;
    PlayFlow& operator=(const PlayFlow&) = default;
};

}  // namespace pawpath
