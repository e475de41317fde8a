// The named colours of the art, read from the recipe folder so that the look
// can be retuned without touching the drawing code.
#pragma once

#include <map>
#include <string>

#include "platform/math/Color.h"

namespace pawpath::assetgen {

class Palette {
public:
    // Reads a JSON object of name -> "#RRGGBB" or "#RRGGBBAA". Throws
    // std::runtime_error naming the file and the bad entry.
    static Palette Load(const std::string& path);
    static platform::Color Parse(const std::string& hex);

    // Throws std::runtime_error for a name the recipe does not define, so a
    // typo fails the build instead of drawing black.
    platform::Color operator[](const std::string& name) const;

private:
    std::string source;
    std::map<std::string, platform::Color> colours;
};

}  // namespace pawpath::assetgen
