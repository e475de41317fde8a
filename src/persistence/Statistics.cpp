/*
 * Gathers the open level's counts in one shared tally and adds them to the stored totals when the
 * level ends. BeginLevel opens the tally, the counting methods do nothing while it is closed, and
 * both ways of ending a level go through EndLevelInto, which empties it.
 */
#include "persistence/Statistics.h"

#include <climits>
#include <cmath>

#include "persistence/Settings.h"
#include "platform/system/PreferenceBatch.h"
#include "platform/system/PreferenceStore.h"

namespace pawpath {

namespace {

int Stored(const platform::PreferenceStore& store, const char* key) {
    const int value = store.GetInt(key, 0);
    return value > 0 ? value : 0;
}

// A figure that would pass the largest stored number stays there instead
// of turning negative.
int Added(int total, long long more) {
    // Summed in 64 bits, so 2147483647 plus 1 does not overflow and is held at 2147483647; a
    // negative addition counts as 0.
    const long long sum = static_cast<long long>(total) + (more > 0 ? more : 0);
    return sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
}

}  // namespace

Statistics::Tally Statistics::tally;

void Statistics::Forget() { tally = {}; }

bool Statistics::IsLevelOpen() { return tally.open; }

void Statistics::BeginLevel(double now) {
    if (tally.open) EndLevel(Outcome::Left, now);
    tally = {};
    tally.open = true;
    tally.startedAt = now;
}

void Statistics::CountHint() {
    if (tally.open) ++tally.hints;
}

void Statistics::CountUndo() {
    if (tally.open) ++tally.undos;
}

void Statistics::CountPair() {
    if (tally.open) ++tally.pairs;
}

void Statistics::MarkAutoPlayed() {
    if (tally.open) tally.autoPlayed = true;
}

void Statistics::EndLevel(Outcome outcome, double now) {
    platform::PreferenceBatch batch;
    EndLevelInto(batch, outcome, now);
    if (platform::PreferenceStore* store = Settings::GetStore(); store && !batch.IsEmpty()) store->Apply(batch);
}

void Statistics::EndLevelInto(platform::PreferenceBatch& batch, Outcome outcome, double now) {
    if (!tally.open) return;
    const Tally ended = tally;
    // Emptied before the checks below, so a second call adds nothing. IsAutoPlayed answers false
    // from here on and has to be asked earlier.
    tally = {};
    if (!Settings::GetStore() || ended.autoPlayed) return;
    // The batch receives new totals, not differences: it has to be applied before another level
    // ends, or this level's figures are overwritten.
    const Totals was = Read();
    if (outcome == Outcome::Won) batch.SetInt(kWon, Added(was.won, 1));
    if (outcome == Outcome::Lost) batch.SetInt(kLost, Added(was.lost, 1));
    // Time is rounded to whole seconds: from 12.0 to 75.6 adds 64.
    batch.SetInt(kHints, Added(was.hints, ended.hints))
        .SetInt(kUndos, Added(was.undos, ended.undos))
        .SetInt(kPairs, Added(was.pairs, ended.pairs))
        .SetInt(kSeconds, Added(was.seconds, std::llround(now - ended.startedAt)));
}

Statistics::Totals Statistics::Read() {
    const platform::PreferenceStore* store = Settings::GetStore();
    if (!store) return {};
    return {Stored(*store, kWon),   Stored(*store, kLost),  Stored(*store, kHints),
            Stored(*store, kUndos), Stored(*store, kPairs), Stored(*store, kSeconds)};
}

void Statistics::ResetAll() {
    platform::PreferenceStore* store = Settings::GetStore();
    if (!store) return;
    platform::PreferenceBatch batch;
    // Deleting is enough, since Stored reads a missing key as 0. An open tally is untouched and
    // still counts when its level ends.
    for (const char* key : {kWon, kLost, kHints, kUndos, kPairs, kSeconds}) batch.DeleteKey(key);
    for (int level = 1; level <= Settings::kLastLevel; ++level) batch.DeleteKey(Settings::BestTimeKey(level));
    store->Apply(batch);
}

}  // namespace pawpath
