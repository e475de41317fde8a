/*
 * Wraps another preference store and asks the page to keep the files after every change. Reads go
 * straight to the wrapped store and request nothing. Each writing method changes the wrapped store
 * first and calls KeepFiles second, so the requested copy can include the new value.
 */
#include "platform/web/WebPreferenceStore.h"

#include <utility>

#include "platform/web/WebPage.h"

namespace pawpath::platform {

// Takes ownership of the store, which must not be null: every method uses it without a check.
WebPreferenceStore::WebPreferenceStore(std::unique_ptr<PreferenceStore> files) : files(std::move(files)) {}

int WebPreferenceStore::GetInt(const std::string& key, int defaultValue) const { return files->GetInt(key, defaultValue); }

std::string WebPreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return files->GetString(key, defaultValue);
}

bool WebPreferenceStore::HasKey(const std::string& key) const { return files->HasKey(key); }

// Each change is already one atomic file write in memory; the copy to
// IndexedDB follows it.
void WebPreferenceStore::SetInt(const std::string& key, int value) {
    files->SetInt(key, value);
    WebPage::KeepFiles();
}

void WebPreferenceStore::SetString(const std::string& key, const std::string& value) {
    files->SetString(key, value);
    WebPage::KeepFiles();
}

void WebPreferenceStore::DeleteKey(const std::string& key) {
    files->DeleteKey(key);
    WebPage::KeepFiles();
}

void WebPreferenceStore::Apply(const PreferenceBatch& batch) {
    files->Apply(batch);
    // One request covers the whole batch, however many changes it holds.
    WebPage::KeepFiles();
}

}  // namespace pawpath::platform
