// The tile pictures' recipe: one emoji codepoint per tile kind, in kind order.
#pragma once

#include <string>
#include <vector>

namespace pawpath::assetgen {

struct Animal {
    char32_t codepoint = 0;
    std::string name;
};

class AnimalList {
public:
    static constexpr int kKinds = 60;

    // Reads "HEX name" lines, skipping blanks and # comments. Throws
    // std::runtime_error unless there are exactly kKinds distinct codepoints,
    // since the game cuts that many pictures from the sheet.
    static std::vector<Animal> Load(const std::string& path);
};

}  // namespace pawpath::assetgen
