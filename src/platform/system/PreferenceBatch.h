// Several preference changes gathered to be stored as one atomic change:
// after a crash either all of them are on disk or none is.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace pawpath::platform {

class PreferenceBatch {
public:
    struct SetIntChange {
        std::string key;
        int value = 0;
    };
    struct SetStringChange {
        std::string key;
        std::string value;
    };
    struct DeleteChange {
        std::string key;
    };
    using Change = std::variant<SetIntChange, SetStringChange, DeleteChange>;

    // Changes apply in the order they were added; a later one on the same key wins.
    PreferenceBatch& SetInt(std::string key, int value) {
        changes.emplace_back(SetIntChange{std::move(key), value});
        return *this;
    }
    PreferenceBatch& SetString(std::string key, std::string value) {
        changes.emplace_back(SetStringChange{std::move(key), std::move(value)});
        return *this;
    }
    PreferenceBatch& DeleteKey(std::string key) {
        changes.emplace_back(DeleteChange{std::move(key)});
        return *this;
    }

    const std::vector<Change>& Changes() const { return changes; }
    bool IsEmpty() const { return changes.empty(); }

private:
    std::vector<Change> changes;
};

}  // namespace pawpath::platform
