/*
 * Holds integers and strings in one map and counts the changes made to it. A key has one value of
 * one type, so setting it replaces a value of the other type too.
 */
#include "platform/headless/MemoryPreferenceStore.h"

namespace pawpath::platform {

int MemoryPreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    const auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    // A value of the other type reads as missing: GetInt on a stored string gives the default.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

std::string MemoryPreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

void MemoryPreferenceStore::SetInt(const std::string& key, int value) {
    values.insert_or_assign(key, value);
    ++writes;
}

void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
    values.insert_or_assign(key, value);
    ++writes;
}

void MemoryPreferenceStore::DeleteKey(const std::string& key) {
    // Deleting an unknown key is not counted.
    if (values.erase(key) > 0) ++writes;
}

void MemoryPreferenceStore::Apply(const PreferenceBatch& batch) {
    for (const PreferenceBatch::Change& change : batch.Changes()) {
        if (const auto* c = std::get_if<PreferenceBatch::SetIntChange>(&change)) values.insert_or_assign(c->key, c->value);
        else if (const auto* c = std::get_if<PreferenceBatch::SetStringChange>(&change)) values.insert_or_assign(c->key, c->value);
        else if (const auto* c = std::get_if<PreferenceBatch::DeleteChange>(&change)) values.erase(c->key);
    }
    // Counted by the batch having entries, even if they only delete unknown keys.
    if (!batch.IsEmpty()) ++writes;
}

}  // namespace pawpath::platform
