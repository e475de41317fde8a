// The game playing itself: it shows a joinable pair, presses its two tiles
// as a player's taps would, waits for the board to settle and goes on, level
// after level, on sped-up game time. The back key switches it during play.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace pawpath {

class CuberCreater;
class GamePlaying;
class PlayFlow;

class AutoSelect : public platform::Component {
public:
    GamePlaying* gp = nullptr;      // the rules object
    CuberCreater* cc = nullptr;     // the board
    PlayFlow* flow = nullptr;       // the game flow above: the state, the win panel
    float delayFind_Press = 0.15f;  // game seconds between showing a pair and pressing it
    float delayNext = 0.3f;         // game seconds after a press before the next look
    float waitGameOver = 1.0f;      // game seconds on the win panel before continuing
    float timeScale = 4.0f;         // the game's time scale while it plays
    // The one routine, kept across levels; empty while it does not play.
    platform::RoutineHandle IEAutoPlay;
    // The player's switch: while on, it plays every level that is in play,
    // from its start (or from the moment it is switched on).
    bool switchedOn = true;

    ~AutoSelect() override;
    // The auto-play of the scene made last; none when the game has none.
    static AutoSelect* Main() { return main; }
    void Awake() override;

    // The back key during play with nothing over the board: on or off.
    // While the game is paused it does nothing.
    void Toggle();
    bool IsPlaying() const { return IEAutoPlay.IsRunning(); }

    // Starts the routine when a level comes into play while switched on,
    // stops it when the level leaves play other than by a win, and keeps its
    // time scale after a resumed pause.
    void Update() override;

    // Since the scene began: pairs shown, and pairs pressed.
    std::int64_t GetHintsShown() const { return hintsShown; }
    std::int64_t GetPairsPressed() const { return pairsPressed; }

private:
    platform::Routine AutoPlay();
    void Begin();
    void Halt();
    // Stops the routine from inside when the level left play; true then.
    bool LeftPlay();
    // A level on the board and not over.
    bool LevelInPlay() const;
    // The level in play, or the win panel of the one just won.
    bool MayRun() const;
    bool Paused() const;
    // Nothing glides, and taps are open unless the level is already won.
    bool Settled() const;
    void ShowHint();
    void PressHint();

    std::int64_t hintsShown = 0;
    std::int64_t pairsPressed = 0;

    static AutoSelect* main;
};

}  // namespace pawpath
