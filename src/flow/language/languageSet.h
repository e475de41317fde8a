// One text replacement for Vietnamese: the texts that show it, the words and
// the font size they take.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pawpath::platform {
class Text;
}

namespace pawpath {

struct languageSet {
    std::string name;                   // a label for people reading the scene
    std::vector<platform::Text*> text;  // every text that shows this entry
    std::string VNText;
    std::int32_t fontSize = 0;          // 0 or less keeps each text's own size
};

}  // namespace pawpath
