// The preference store of the browser build: the desktop's file store in the
// data folder, which lives in memory, copied to IndexedDB after each change so
// settings, the saved game and records outlive the tab.
#pragma once

#include <memory>

#include "platform/system/PreferenceStore.h"

namespace pawpath::platform {

class WebPreferenceStore : public PreferenceStore {
public:
    explicit WebPreferenceStore(std::unique_ptr<PreferenceStore> files);

    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void Apply(const PreferenceBatch& batch) override;

private:
    std::unique_ptr<PreferenceStore> files;
};

}  // namespace pawpath::platform
