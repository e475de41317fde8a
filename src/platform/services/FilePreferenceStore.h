// The preference store kept as one JSON file in the data folder. Every change
// reaches the disk as a whole new file renamed over the old one, so a crash
// or a full disk never leaves a file that fails to load.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/services/PreferenceStore.h"

namespace pawpath::platform {

class FilePreferenceStore : public PreferenceStore {
public:
    using LogFunction = std::function<void(const std::string& line)>;

    // Reads `folder`/`fileName` if it is there. A damaged file is moved aside
    // under a name of its own and the store starts empty; `log` hears about it
    // and about every failed write (stderr when empty).
    FilePreferenceStore(std::string folder, LogFunction log, std::string fileName = "preferences.json");

    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void Apply(const PreferenceBatch& batch) override;

    const std::string& GetFilePath() const { return filePath; }
    // True while the memory holds changes that the last write could not store.
    bool HasUnsavedChanges() const { return unsaved; }

private:
    using Value = std::variant<int, std::string>;

    void Load();
    void SetAside(const std::string& reason);
    // Writes every value; on failure the memory keeps them for the next try.
    void Save();
    bool WriteFileAtomically(const std::string& contents, std::string& error) const;
    void Report(const std::string& line) const;

    std::string folder;
    std::string filePath;
    std::string tempPath;
    LogFunction log;
    std::map<std::string, Value> values;
    bool unsaved = false;
};

}  // namespace pawpath::platform
