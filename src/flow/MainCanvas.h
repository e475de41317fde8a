// The scene-wide holder of the screens, reached through MainCanvas::Main(),
// and the game's start-up and its return to rest between levels.
#pragma once

#include "platform/Component.h"

namespace pawpath {

class FaderControl;
class InGameScript;
class LostScript;
class PauseScript;
class SelectLevelScript;
class WinScript;

class MainCanvas : public platform::Component {
public:
    InGameScript* inGameScript = nullptr;
    WinScript* winScript = nullptr;
    LostScript* lostScript = nullptr;
    PauseScript* pauseScript = nullptr;
    FaderControl* faderScript = nullptr;
    SelectLevelScript* selectLevelScript = nullptr;

    // A level to start at the first frame in place of the start-up's own
    // choice (the level select screen or the saved game); 0 for none. The
    // continue flag is consumed either way: a saved game is offered once.
    int startLevel = 0;

    ~MainCanvas() override;

    // The holder of the scene made last; none before one is created.
    static MainCanvas* Main() { return mainCanvas; }

    void Awake() override;
    // The first frame: the tiles, the rules, the level table, then the level
    // select screen or the saved game (or startLevel).
    void Start() override;
    // The same start-up run at once, for a caller that cannot wait for the
    // first frame; the first frame then leaves it alone.
    void StartUp();
    bool HasStartedUp() const { return startedUp; }

    // Every part back at rest; then the level select screen, or the stored
    // level started (from the saved board when isLoadFromSave).
    void Reset(bool isContinue, bool isLoadFromSave);
    void Preload();
    // Dense screens get a larger drag threshold, so a press that wobbles a
    // few pixels still counts as a click.
    void FixDragThresholUnit();

    // A level is on the screen and not over: the only time the game pauses
    // by itself or saves on close.
    bool IsPlaying() const;
    // The pause panel or a question lies over the board.
    bool IsCovered() const;
    // The player may pause now: bare play, or the tile wave that opens it
    // (its taps are closed, yet the clock already runs).
    bool CanPause() const;

    // Losing the window or going to the background during play pauses the
    // game, so the clock does not run while the player cannot see the board.
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    void PauseForAbsence();

    bool startedUp = false;

    static MainCanvas* mainCanvas;
};

}  // namespace pawpath
