/*
 * Follows auto-played levels and reports on each one. Update waits for a level to come into play,
 * Begin marks the counters, and End subtracts that mark from a new one to get the level's own
 * figures. tracked holds the level between those two calls and is 0 otherwise, which decides
 * whether Update looks for a start or an end. After the last level the total is emitted and the
 * application is asked to quit.
 */
#include "rules/AutoSelectRun.h"

#include <cmath>
#include <cstdio>

#include "persistence/Settings.h"
#include "platform/Scene.h"
#include "platform/system/ApplicationService.h"
#include "rules/AutoSelect.h"
#include "rules/GamePlaying.h"
#include "rules/PlayFlow.h"

namespace pawpath {

namespace {

const char* OutcomeWord(AutoSelectRun::Outcome outcome) {
    switch (outcome) {
        case AutoSelectRun::Outcome::Won: return "won";
        case AutoSelectRun::Outcome::Lost: return "lost";
        case AutoSelectRun::Outcome::Left: return "left";
    }
    // Reached only by a value outside the enum.
    return "?";
}

long long Rounded(double ms) { return static_cast<long long>(std::llround(ms)); }

}  // namespace

std::string AutoSelectRun::Line(const LevelResult& r) {
    // Holds 191 characters and the terminator; snprintf cuts a longer line short instead of
    // writing past the end.
    char line[192];
    std::snprintf(line, sizeof line,
                  "level %3d  %-4s  pairs %2d/%2d  reshuffles %lld  hints %lld  game %.1f/%.0f s  real %lld ms  frames %llu",
                  r.level, OutcomeWord(r.outcome), r.pairs, r.pairsToWin, static_cast<long long>(r.reshuffles),
                  static_cast<long long>(r.hints), static_cast<double>(r.gameSeconds),
                  static_cast<double>(r.limitSeconds), Rounded(r.realMs), static_cast<unsigned long long>(r.frames));
    return line;
}

std::string AutoSelectRun::TotalLine(int first, int last, const std::vector<LevelResult>& all, double realMs,
                                     std::uint64_t frames) {
    int won = 0;
    int lost = 0;
    long long pairs = 0;
    long long reshuffles = 0;
    long long hints = 0;
    double game = 0.0;
    for (const LevelResult& r : all) {
        if (r.outcome == Outcome::Won) ++won;
        else ++lost;
        pairs += r.pairs;
        reshuffles += r.reshuffles;
        hints += r.hints;
        game += r.gameSeconds;
    }
    char line[192];
    std::snprintf(line, sizeof line,
                  "total levels %d-%d  won %d  lost %d  pairs %lld  reshuffles %lld  hints %lld  game %.1f s  real %lld ms  frames %llu",
                  first, last, won, lost, pairs, reshuffles, hints, game, Rounded(realMs),
                  static_cast<unsigned long long>(frames));
    return line;
}

// Reads running counters, which mean something only as differences: 12 hints at the start of a
// level and 20 at its end make 8 for that level. A source that is not set reads as 0 in both
// marks, so its difference is 0 too.
AutoSelectRun::Mark AutoSelectRun::Now() const {
    Mark m;
    m.frame = GetTime().frameCount;
    m.realMs = realMilliseconds ? realMilliseconds() : 0.0;
    m.reshuffles = gp ? gp->reshuffleCount : 0;
    m.hints = autoSelect ? autoSelect->GetHintsShown() : 0;
    return m;
}

void AutoSelectRun::Start() {
    runStart = Now();
    // Levels 3 to 7 make room for 5 results. lastLevel must not lie below firstLevel - 1, since a
    // negative count would turn into a huge unsigned size.
    results.reserve(static_cast<std::size_t>(lastLevel - firstLevel + 1));
}

void AutoSelectRun::Update() {
    if (done || !flow || !gp) return;
    if (tracked == 0) {
        // The level number comes from the settings, not from counting up from firstLevel.
        if (flow->IsPlaying() && !gp->isGameOver) Begin(Settings::GetLevel());
        return;
    }
    // The panels are tested before the play state, so that Left remains for a level that stopped
    // being played with neither panel up.
    if (flow->IsWinShown()) End(Outcome::Won);
    else if (flow->IsLostShown()) End(Outcome::Lost);
    else if (!flow->IsPlaying()) End(Outcome::Left);
}

void AutoSelectRun::Begin(int level) {
    tracked = level;
    levelStart = Now();
}

void AutoSelectRun::End(Outcome outcome) {
    // Taken once, before any output, so the level's figures and the run's total end at the same
    // moment.
    const Mark now = Now();
    LevelResult r;
    r.level = tracked;
    r.outcome = outcome;
    r.pairs = gp->number;
    r.pairsToWin = gp->winValue;
    r.reshuffles = now.reshuffles - levelStart.reshuffles;
    r.hints = now.hints - levelStart.hints;
    r.gameSeconds = flow->GetPlayedSeconds();
    r.limitSeconds = flow->GetDuration();
    r.realMs = now.realMs - levelStart.realMs;
    r.frames = now.frame - levelStart.frame;
    results.push_back(r);
    Emit(Line(r));
    // Cleared before the flow is told to move on, so the next Update looks for a new level instead
    // of ending this one twice. From here on the number is read from r.
    tracked = 0;

    if (r.level >= lastLevel) {
        done = true;
        Emit(TotalLine(firstLevel, lastLevel, results, now.realMs - runStart.realMs, now.frame - runStart.frame));
        if (auto* app = GetScene().services.application) app->Quit();
        return;
    }
    // Won, the auto-play goes on by itself; otherwise the run moves on to
    // the next level as a continue would.
    if (outcome != Outcome::Won) {
        // The level is stored before the replay is requested, so that the flow can pick up the new
        // number: after losing level 4, the settings say 5.
        Settings::SetLevel(r.level + 1);
        flow->ReplayLevel();
    }
}

void AutoSelectRun::Emit(const std::string& line) const {
    if (output) output(line);
}

}  // namespace pawpath
