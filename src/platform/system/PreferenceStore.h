// The key-value store that outlives the program: 32-bit integers and texts.
// A key holds one value of one kind; reading it as the other kind gives the default.
#pragma once

#include <string>

#include "platform/system/PreferenceBatch.h"

namespace pawpath::platform {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int         GetInt(const std::string& key, int defaultValue = 0) const = 0;         // defaultValue when missing or text
    virtual void        SetInt(const std::string& key, int value) = 0;                          // replaces any earlier value
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = {}) const = 0;  // defaultValue when missing or integer
    virtual void        SetString(const std::string& key, const std::string& value) = 0;        // replaces any earlier value
    virtual bool        HasKey(const std::string& key) const = 0;                               // holds a value of either kind
    virtual void        DeleteKey(const std::string& key) = 0;                                  // no-op when missing
    virtual void        Apply(const PreferenceBatch& batch) = 0;                                // all changes, stored as one
};

}  // namespace pawpath::platform
