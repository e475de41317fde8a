// The preference store kept as one JSON file in the data folder. Every change
// reaches the disk as a whole new file renamed over the old one, so a crash
// or a full disk never leaves a file that fails to load.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/system/PreferenceFileParser.h"
#include "platform/system/PreferenceStore.h"

namespace pawpath::platform {

class FilePreferenceStore : public PreferenceStore {
public:
    using LogFunction = std::function<void(const std::string& line)>;

    // Far above anything the game stores, and small enough that reading the
    // file can never take a phone's memory.
    static constexpr std::size_t maxFileBytes = 4u << 20;

    // Reads `folder`/`fileName` if it is there. A damaged file is moved aside
    // under a name of its own and the store starts from what could be saved
    // of it; `log` hears about that and about failed writes (stderr when empty).
    FilePreferenceStore(std::string folder, LogFunction log, std::string fileName = "preferences.json");

    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    // A batch that would make the file larger than `maxFileBytes` is refused
    // as a whole, with a log line, and every value stays as it was.
    void Apply(const PreferenceBatch& batch) override;

    const std::string& GetFilePath() const { return filePath; }
    std::vector<std::string> GetKeys() const;
    // True while the memory holds changes that the last write could not store.
    bool HasUnsavedChanges() const { return unsaved; }

private:
    using Values = std::map<std::string, PreferenceValue>;

    void Load();
    void ClearTemporary();
    void KeepGoodKeys(const PreferenceFileParser::Result& parsed, const std::string& text);
    // Renames the entry at `path`, whatever it is, to a free `.damaged-N` name.
    // `then` says what the store does next, for the log line.
    void SetAside(const std::string& path, const std::string& reason, const std::string& then);
    std::string KeepCopy(const std::string& text) const;
    static std::string Serialize(const Values& values);
    // Writes `contents`; on failure the memory keeps the values for the next try.
    void Save(const std::string& contents);
    bool WriteFileAtomically(const std::string& contents, std::string& error) const;
    void Report(const std::string& line) const;

    std::string folder;
    std::string filePath;
    std::string tempPath;
    std::string tempPrefix;
    std::string tempPattern;
    LogFunction log;
    Values values;
    bool unsaved = false;
    // The failure last reported: a full disk fails every write the same way,
    // and the log hears of it once, not once per change.
    std::string lastSaveError;
};

}  // namespace pawpath::platform
