/*
 * Reads and writes each setting straight through the bound store; no copy of a value is kept here.
 * Getters supply a default for a missing key, and those whose value must lie in a range pass it
 * through Mended, which also writes the repair back. Setters store what they are given unchecked,
 * so a number out of range is only mended at a later read. SaveGame writes its keys as one batch
 * instead.
 */
#include "persistence/Settings.h"

#include "platform/system/PreferenceBatch.h"
#include "platform/system/PreferenceStore.h"

namespace pawpath {

namespace {

// These names are the keys in the player's stored data: renaming one leaves the values saved under
// the old name unread.
constexpr const char* kLevel = "level";
constexpr const char* kMaxLevel = "maxlevel";
constexpr const char* kType = "type";
constexpr const char* kTypeMove = "typemove";
constexpr const char* kMusic = "music";
constexpr const char* kSound = "sound";
constexpr const char* kTime = "time";
constexpr const char* kSave = "save";
constexpr const char* kHelp = "help";
constexpr const char* kTimeSave = "timesave";
constexpr const char* kLoadSave = "loadsave";

}  // namespace

void Settings::Bind(platform::PreferenceStore* newStore, LogFunction newLog) {
    store = newStore;
    log = std::move(newLog);
}

// With writeDefault the first read also creates the key, so its presence no longer shows that a
// setter ran; without it the read adds nothing to the store.
int Settings::GetWithDefault(const char* key, int defaultValue, bool writeDefault) {
    if (!store) return defaultValue;
    if (writeDefault && !store->HasKey(key)) store->SetInt(key, defaultValue);
    // The key's own default also covers a value stored as text.
    return store->GetInt(key, defaultValue);
}

int Settings::Mended(const char* key, int value, int lowest, int highest, int fallback) {
    if (value >= lowest && value <= highest) return value;
    // For "maxlevel", with the range 1 to 150, a stored 0 becomes 1 and a stored 900 becomes 150.
    // A fallback below the range is raised to lowest, but one above highest is not lowered, so
    // callers must keep it within the top.
    const int mended = value < lowest ? (fallback < lowest ? lowest : fallback) : highest;
    if (log) {
        log("settings: stored \"" + std::string(key) + "\" " + std::to_string(value) + " is out of range, using " +
            std::to_string(mended));
    }
    // Stored back, so the log says it once rather than at every read.
    if (store) store->SetInt(key, mended);
    return mended;
}

// The top is 1 << 30 rather than kLastLevel, because levels can be played past the last one.
int Settings::GetLevel() { return Mended(kLevel, GetWithDefault(kLevel, 1, true), 1, 1 << 30, 1); }
void Settings::SetLevel(int value) {
    if (store) store->SetInt(kLevel, value);
}

int Settings::GetMaxLevel() { return Mended(kMaxLevel, GetWithDefault(kMaxLevel, 1, true), 1, kLastLevel, 1); }
void Settings::SetMaxLevel(int value) {
    if (store) store->SetInt(kMaxLevel, value);
}

int Settings::GetType() { return GetWithDefault(kType, 0, true); }
void Settings::SetType(int value) {
    if (store) store->SetInt(kType, value);
}

int Settings::GetTypeMove() { return GetWithDefault(kTypeMove, 0, false); }
void Settings::SetTypeMove(int value) {
    if (store) store->SetInt(kTypeMove, value);
}

int Settings::GetMusic() { return GetWithDefault(kMusic, 1, true); }
void Settings::SetMusic(int value) {
    if (store) store->SetInt(kMusic, value);
}

int Settings::GetSound() { return GetWithDefault(kSound, 1, true); }
void Settings::SetSound(int value) {
    if (store) store->SetInt(kSound, value);
}

int Settings::GetTime() { return GetWithDefault(kTime, 0, false); }
void Settings::SetTime(int value) {
    if (store) store->SetInt(kTime, value);
}

std::string Settings::GetSave() { return store ? store->GetString(kSave, std::string()) : std::string(); }
void Settings::SetSave(const std::string& value) {
    if (store) store->SetString(kSave, value);
}

// Hints left cannot exceed what a level starts with, so a stored 7 reads as 2.
int Settings::GetHelp() { return Mended(kHelp, GetWithDefault(kHelp, 0, false), 0, kHintsPerLevel, 0); }
void Settings::SetHelp(int value) {
    if (store) store->SetInt(kHelp, value);
}

int Settings::GetTimeSave() { return Mended(kTimeSave, GetWithDefault(kTimeSave, 0, true), 0, 1 << 30, 0); }
void Settings::SetTimeSave(int value) {
    if (store) store->SetInt(kTimeSave, value);
}

int Settings::GetLoadSave() { return GetWithDefault(kLoadSave, 0, true); }
void Settings::SetLoadSave(int value) {
    if (store) store->SetInt(kLoadSave, value);
}

bool Settings::HasKey(const std::string& key) { return store && store->HasKey(key); }

void Settings::SaveGame(const std::string& board, int timeSave, int help, platform::PreferenceBatch batch) {
    if (!store) return;
    // Puts the same four changes into whichever batch it is given, so both attempts below write
    // the same game.
    const auto progress = [&](platform::PreferenceBatch& into) -> platform::PreferenceBatch& {
        return into.SetInt(kLoadSave, 1).SetString(kSave, board).SetInt(kTimeSave, timeSave).SetInt(kHelp, help);
    };
    store->Apply(progress(batch));
    // A store may refuse a batch whole (one that would outgrow its file);
    // the figures that came along must not cost the player the game, so
    // the game alone is tried again.
    const bool kept = store->GetInt(kLoadSave, 0) == 1 && store->GetString(kSave, "\x01") == board &&
                      store->GetInt(kTimeSave, -1) == timeSave && store->GetInt(kHelp, -1) == help;
    // The -1 defaults in the test keep a missing number from passing for a saved 0.
    if (!kept) {
        // A fresh batch leaves out the caller's other changes, which are not tried again.
        platform::PreferenceBatch alone;
        store->Apply(progress(alone));
    }
}

std::string Settings::BestTimeKey(int level) { return "besttime" + std::to_string(level); }

int Settings::GetBestTime(int level) {
    // The same answer as for a level never won, without a key being looked up.
    if (level < 1 || level > kLastLevel) return 0;
    const int seconds = store ? store->GetInt(BestTimeKey(level), 0) : 0;
    return seconds > 0 ? seconds : 0;
}

// Replaces whatever is stored, even with a slower time: no comparison with GetBestTime is made
// here.
void Settings::SetBestTime(int level, int seconds) {
    // One key per level of the game and no more: levels played past the last
    // one would otherwise add a key per win, and every change rewrites them all.
    if (level < 1 || level > kLastLevel) return;
    if (store) store->SetInt(BestTimeKey(level), seconds);
}

}  // namespace pawpath
