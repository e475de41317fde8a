/*
 * Turns a text file into the list of animals, whose order follows the lines of the file. The first
 * bad line, repeated codepoint or wrong total throws, so a caller never gets a partial list.
 */
#include "AnimalList.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace pawpath::assetgen {

std::vector<Animal> AnimalList::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::vector<Animal> animals;
    std::set<char32_t> seen;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // Counting `\r` as blank lets empty lines in files with Windows line endings be skipped
        // too.
        const auto start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        std::istringstream fields(line.substr(start));
        std::string hex;
        fields >> hex;
        Animal animal;
        try {
            std::size_t used = 0;
            animal.codepoint = static_cast<char32_t>(std::stoul(hex, &used, 16));
            // `stoul` stops quietly at the first character that is not hex: "1F4G" would pass as
            // 1F4. Comparing the length used (3) with the whole field (4) rejects it.
            if (used != hex.size()) throw std::invalid_argument(hex);
        } catch (const std::exception&) {
            throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": not a hex codepoint: " + hex);
        }
        std::getline(fields >> std::ws, animal.name);
        // A line with a codepoint alone is valid; its hex text then serves as the name.
        if (animal.name.empty()) animal.name = hex;
        if (!seen.insert(animal.codepoint).second) {
            throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": codepoint listed twice: " + hex);
        }
        animals.push_back(std::move(animal));
    }
    if (static_cast<int>(animals.size()) != kKinds) {
        throw std::runtime_error(path + " lists " + std::to_string(animals.size()) + " animals, the game needs " +
                                 std::to_string(kKinds));
    }
    return animals;
}

}  // namespace pawpath::assetgen
