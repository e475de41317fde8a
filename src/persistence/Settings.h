// Every value the game keeps between runs, one getter and one setter per key,
// over the scene's preference store. With no store bound the getters give
// their defaults and the setters keep nothing.
#pragma once

#include <functional>
#include <string>

#include "platform/system/PreferenceBatch.h"

namespace pawpath::platform {
class PreferenceStore;
}  // namespace pawpath::platform

namespace pawpath {

class Settings {
public:
    using LogFunction = std::function<void(const std::string&)>;

    // The levels of the game; "maxlevel" never goes past it.
    static constexpr int kLastLevel = 150;
    // Hints a level starts with.
    static constexpr int kHintsPerLevel = 2;

    // Called when a scene is built; `log` hears about stored values that had
    // to be mended on reading.
    static void Bind(platform::PreferenceStore* store, LogFunction log = {});
    static platform::PreferenceStore* GetStore() { return store; }

    // Stored numbers are read through a sanity range: a damaged file must not
    // lock every level ("maxlevel" 0) or divide by zero later (a negative
    // level), so out-of-range values are mended and logged.
    static int GetLevel();
    static void SetLevel(int value);
    static int GetMaxLevel();
    static void SetMaxLevel(int value);
    static int GetType();
    static void SetType(int value);
    static int GetTypeMove();
    static void SetTypeMove(int value);
    static int GetMusic();
    static void SetMusic(int value);
    static int GetSound();
    static void SetSound(int value);
    static int GetTime();
    static void SetTime(int value);
    static std::string GetSave();
    static void SetSave(const std::string& value);
    static int GetHelp();
    static void SetHelp(int value);
    static int GetTimeSave();
    static void SetTimeSave(int value);
    static int GetLoadSave();
    static void SetLoadSave(int value);

    static bool HasKey(const std::string& key);

    // The game saved on quit: the continue flag, the board, the used time and
    // the hints left reach the store as one change, so a kill in the middle
    // never leaves the flag pointing at an old or missing board.
    // `with` holds other changes that belong to the same moment.
    static void SaveGame(const std::string& board, int timeSave, int help, platform::PreferenceBatch with = {});

    // The fewest seconds level `level` was won in; 0 when it never was.
    static int GetBestTime(int level);
    static void SetBestTime(int level, int seconds);
    static std::string BestTimeKey(int level);

    Settings() = delete;

private:
    static int GetWithDefault(const char* key, int defaultValue, bool writeDefault);
    static int Mended(const char* key, int value, int lowest, int highest, int fallback);

    static inline platform::PreferenceStore* store = nullptr;
    static inline LogFunction log;
};

}  // namespace pawpath
