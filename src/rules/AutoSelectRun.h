// A run of auto-played levels, from the first to the last: one summary line
// as each level ends, a total after the last, then the game quits. A lost
// level does not stop the run: the next one starts in its place.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace pawpath {

class AutoSelect;
class GamePlaying;
class PlayFlow;

class AutoSelectRun : public platform::Component {
public:
    enum class Outcome { Won, Lost, Left };

    struct LevelResult {
        int level = 0;
        Outcome outcome = Outcome::Won;
        int pairs = 0;              // removed
        int pairsToWin = 0;
        std::int64_t reshuffles = 0;
        std::int64_t hints = 0;     // pairs the auto-play showed
        float gameSeconds = 0.0f;   // on the level's clock
        float limitSeconds = 0.0f;
        double realMs = 0.0;
        std::uint64_t frames = 0;
    };

    int firstLevel = 1;
    int lastLevel = 1;
    AutoSelect* autoSelect = nullptr;
    GamePlaying* gp = nullptr;
    PlayFlow* flow = nullptr;  // the game flow above: its panels, the level's clock
    // Where each line goes.
    std::function<void(const std::string&)> output;
    // Milliseconds of wall-clock time, read by the program: game code never
    // reads the wall clock itself. Without one the lines say 0 ms.
    std::function<double()> realMilliseconds;

    void Start() override;
    void Update() override;

    bool IsDone() const { return done; }
    const std::vector<LevelResult>& GetResults() const { return results; }

    // "real N ms" is the only part of a line that differs between two runs
    // of one seed; a comparison masks it.
    static std::string Line(const LevelResult& r);
    static std::string TotalLine(int first, int last, const std::vector<LevelResult>& all, double realMs,
                                 std::uint64_t frames);

private:
    struct Mark {
        std::uint64_t frame = 0;
        double realMs = 0.0;
        std::int64_t reshuffles = 0;
        std::int64_t hints = 0;
    };

    Mark Now() const;
    void Begin(int level);
    void End(Outcome outcome);
    void Emit(const std::string& line) const;

    Mark runStart;
    Mark levelStart;
    int tracked = 0;  // the level being played, 0 between levels
    bool done = false;
    std::vector<LevelResult> results;
};

}  // namespace pawpath
