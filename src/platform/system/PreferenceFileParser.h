// Turns the text of the preference file into keys and values, keeping every
// key it can: one key of a kind the store never writes costs only that key.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pawpath::platform {

// The two kinds of value a preference can hold.
using PreferenceValue = std::variant<int, std::string>;

class PreferenceFileParser {
public:
    struct DroppedKey {
        std::string key;
        std::string why;
    };
    struct Result {
        // Empty when the text is a JSON object; otherwise why the whole file is unusable.
        std::string error;
        std::map<std::string, PreferenceValue> values;
        // The first few keys left out, and how many there were in all: a
        // hostile file can hold a million of them.
        std::vector<DroppedKey> dropped;
        std::size_t droppedCount = 0;
    };

    static constexpr std::size_t keptDroppedNames = 8;

    static Result Parse(std::string_view text);

private:
    class Reader;
};

}  // namespace pawpath::platform
