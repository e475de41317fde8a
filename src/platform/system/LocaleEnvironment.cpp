/*
 * Language takes the first non-empty setting from the caller's lookup and has CodeOf cut it down
 * to a bare language code.
 */
#include "platform/system/LocaleEnvironment.h"

#include <cctype>

namespace pawpath::platform {

std::string LocaleEnvironment::CodeOf(std::string_view locale) {
    const std::size_t end = locale.find_first_of("_.@-");
    // Without a separator `end` is npos and the whole text stays, so "vi" passes as it is.
    const std::string_view head = locale.substr(0, end);
    if (head.size() < 2 || head.size() > 3) return {};
    std::string code;
    for (const char c : head) {
        // The cast is needed because isalpha is undefined for a negative char, such as a UTF-8
        // byte.
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

std::optional<std::string> LocaleEnvironment::Language(const Lookup& lookup) {
    // LANGUAGE is a list of preferences; only its first entry is the player's choice.
    if (const char* list = lookup("LANGUAGE"); list != nullptr) {
        const std::string_view entries(list);
        const std::string_view first = entries.substr(0, entries.find(':'));
        // An unusable entry still ends the search: "C:vi" gives an empty code, while ":vi" falls
        // through to LC_ALL.
        if (!first.empty()) return CodeOf(first);
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(name);
        if (value != nullptr && *value != '\0') return CodeOf(value);
    }
    return std::nullopt;
}

}  // namespace pawpath::platform
