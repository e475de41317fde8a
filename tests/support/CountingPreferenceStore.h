// A preference store in front of another that counts the changes sent to
// it, so a long run can show the game writes as much at its end as at its
// start and no more.
#pragma once

#include <string>

#include "platform/system/PreferenceStore.h"

namespace pawpath {

class CountingPreferenceStore : public platform::PreferenceStore {
public:
    explicit CountingPreferenceStore(platform::PreferenceStore& inner) : inner(inner) {}

    int GetInt(const std::string& key, int defaultValue = 0) const override { return inner.GetInt(key, defaultValue); }
    void SetInt(const std::string& key, int value) override { ++writes; inner.SetInt(key, value); }
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const override {
        return inner.GetString(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) override { ++writes; inner.SetString(key, value); }
    bool HasKey(const std::string& key) const override { return inner.HasKey(key); }
    void DeleteKey(const std::string& key) override { ++writes; inner.DeleteKey(key); }
    void Apply(const platform::PreferenceBatch& batch) override { ++writes; inner.Apply(batch); }

    // Calls that change the store; a batch counts once, as it is written once.
    int GetWriteCount() const { return writes; }

private:
    platform::PreferenceStore& inner;
    int writes = 0;
};

}  // namespace pawpath
