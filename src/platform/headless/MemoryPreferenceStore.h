// A preference store that lives in memory only: a fresh, fast store for each
// test, or one shared between two harnesses to play "the next start".
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/system/PreferenceStore.h"

namespace pawpath::platform {

class MemoryPreferenceStore : public PreferenceStore {
public:
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override { return values.contains(key); }
    void DeleteKey(const std::string& key) override;
    void Apply(const PreferenceBatch& batch) override;

    // Changes made so far: single calls and whole batches count one each, as
    // a file store would write them.
    int GetWriteCount() const { return writes; }

private:
    std::map<std::string, std::variant<int, std::string>> values;
    int writes = 0;
};

}  // namespace pawpath::platform
