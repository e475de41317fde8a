// The player's record across runs: levels won and lost, hints and undos
// used, pairs removed and time played. A level's figures are gathered while
// it is played and reach the store in one batch when it ends, so a crash
// never leaves a level half counted.
#pragma once

#include <string>

namespace pawpath::platform {
class PreferenceBatch;
}

namespace pawpath {

class Statistics {
public:
    enum class Outcome { Won, Lost, Left };

    struct Totals {
        int won = 0;
        int lost = 0;
        int hints = 0;
        int undos = 0;
        int pairs = 0;
        int seconds = 0;  // scaled time: a pause does not count
    };

    // The store keys, one per figure; best times stay under the win panel's keys.
    static constexpr const char* kWon = "stats.won";
    static constexpr const char* kLost = "stats.lost";
    static constexpr const char* kHints = "stats.hints";
    static constexpr const char* kUndos = "stats.undos";
    static constexpr const char* kPairs = "stats.pairs";
    static constexpr const char* kSeconds = "stats.seconds";

    // A level begins at scene time `now`; one still open is ended as left.
    static void BeginLevel(double now);
    static void CountHint();
    static void CountUndo();
    static void CountPair();
    // The auto-play made a move in the open level: a record is the player's,
    // so that level counts for nothing (won, lost, pairs, time) and sets no
    // best time.
    static void MarkAutoPlayed();
    static bool IsAutoPlayed() { return tally.open && tally.autoPlayed; }
    // Adds the open level's figures to the stored totals in one batch; no
    // level open, nothing written. A level left (a new game, home, quit)
    // adds its hints, undos, pairs and time but counts neither won nor lost.
    static void EndLevel(Outcome outcome, double now);
    // The same, added to a batch of the caller's, which stores it with its
    // own changes (the saved game on quit is one write).
    static void EndLevelInto(platform::PreferenceBatch& batch, Outcome outcome, double now);
    // Drops an open level unwritten: a new scene starts with none.
    static void Forget();
    static bool IsLevelOpen();

    // The stored totals; a damaged negative figure reads as 0.
    static Totals Read();
    // Every figure back to 0 and every best time forgotten, in one batch.
    static void ResetAll();

    Statistics() = delete;

private:
    struct Tally {
        bool open = false;
        double startedAt = 0.0;
        int hints = 0;
        int undos = 0;
        int pairs = 0;
        bool autoPlayed = false;
    };

    static Tally tally;
};

}  // namespace pawpath
