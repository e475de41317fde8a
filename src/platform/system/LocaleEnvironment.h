// The language a desktop's locale variables ask for, read in the order the
// C library's message catalogues read them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pawpath::platform {

class LocaleEnvironment {
public:
    // Reads one variable; null when it is not set.
    using Lookup = std::function<const char*(const char* name)>;

    // LANGUAGE (its first entry), then LC_ALL, LC_MESSAGES, LANG: the first
    // one set and not empty decides. Its language code in lower case ("vi"),
    // empty for the C locale or a value that names no language; none when
    // no variable is set at all (a phone), so the system's own list may answer.
    static std::optional<std::string> Language(const Lookup& lookup);
    // "vi_VN.UTF-8@euro" -> "vi"; "C", "POSIX" and what is not a code -> "".
    static std::string CodeOf(std::string_view locale);
};

}  // namespace pawpath::platform
