// Seeded random input on the whole game for a stretch of game time: taps
// anywhere, on tiles, buttons, panels and the ads, the hint pair now and
// then so levels end, letter keys, the back key, window sizes and turns,
// focus lost and regained, and the window closed and the game started again
// on the same data folder. The board invariant is checked after every frame.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "platform/headless/TempFolder.h"
#include "support/WholeGame.h"

namespace pawpath {

class GameMonkey {
public:
    struct Tally {
        long frames = 0;
        long checks = 0;
        long taps = 0;
        long pairsPlayed = 0;
        long keys = 0;
        long backKeys = 0;
        long resizes = 0;
        long focusChanges = 0;
        long restarts = 0;
        long levelsWon = 0;
        long levelsLost = 0;
    };

    // `tuning` as the command line gives it, for instance shorter levels.
    explicit GameMonkey(std::uint64_t seed, const GameTuning& tuning = {});

    // Plays until `gameSeconds` of game time have passed over all starts.
    // False at the first fault.
    bool Run(double gameSeconds);

    // The start running now; a restart makes a new one.
    WholeGame& Game() { return *game; }
    const std::string& GetFault() const { return fault; }
    double GetGameSeconds() const;
    Tally tally;

    // Called after every action, with the game it acted on; a test puts a
    // fault in here to see the checks catch it.
    std::function<void(WholeGame&)> afterAction;

private:
    void Act();
    void TapAnywhere();
    void TapTile();
    void TapButton();
    void TapAd();
    void PlayPair();
    void Resize();
    void Restart();
    void Settle(int maxFrames);
    int Uniform(int low, int high);  // in [low, high]

    // The last actions, told with a fault so that it can be followed.
    void Note(const std::string& action);
    std::deque<std::string> trail;

    std::mt19937_64 source;
    std::uint64_t seed;
    GameTuning tuning;
    platform::TempFolder dataFolder{"pawpath-monkey"};
    std::unique_ptr<WholeGame> game;
    long framesBefore = 0;  // frames of the starts already closed
    long checksBefore = 0;
    std::string fault;
    bool focusLost = false;
};

}  // namespace pawpath
