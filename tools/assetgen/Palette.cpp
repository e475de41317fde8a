/*
 * Reads a JSON object of colour names into a map and answers lookups by name, keeping the file's
 * path so that a failed lookup can still name its source.
 */
#include "Palette.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace pawpath::assetgen {

platform::Color Palette::Parse(const std::string& hex) {
    // Length and the leading hash are checked first, so the fixed offsets below stay inside the
    // string. "#FF8000" gives 255, 128, 0 and, having no fourth pair, alpha 255.
    if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') throw std::runtime_error("bad colour '" + hex + "'");
    auto byte = [&](std::size_t at) { return std::stoi(hex.substr(at, 2), nullptr, 16); };
    return platform::Color::FromBytes(byte(1), byte(3), byte(5), hex.size() == 9 ? byte(7) : 255);
}

Palette Palette::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    Palette palette;
    palette.source = path;
    const nlohmann::json doc = nlohmann::json::parse(in);
    for (const auto& [name, value] : doc.items()) {
        if (name.starts_with("_")) continue;  // "_comment" notes for people
        try {
            palette.colours[name] = Parse(value.get<std::string>());
        } catch (const std::exception& e) {
            // Parse sees only the value, so path and entry name are added here.
            throw std::runtime_error(path + ": " + name + ": " + e.what());
        }
    }
    return palette;
}

platform::Color Palette::operator[](const std::string& name) const {
    const auto it = colours.find(name);
    if (it == colours.end()) throw std::runtime_error(source + " has no colour '" + name + "'");
    return it->second;
}

}  // namespace pawpath::assetgen
