// Every word the interface shows, in the default language and in Vietnamese:
// the one list the screens take their texts from and the language set-up
// replaces them from.
#pragma once

#include <span>
#include <string_view>

namespace pawpath {

struct InterfaceText {
    std::string_view name;    // how a screen asks for the text
    std::string_view text;    // the default language
    std::string_view vnText;  // Vietnamese
    int vnFontSize = 0;       // 0 keeps the size the screen chose

    static std::span<const InterfaceText> All();
    // Null for a name not in the list.
    static const InterfaceText* Find(std::string_view name);
};

}  // namespace pawpath
