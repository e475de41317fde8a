// Packs named pictures into one sheet and writes it as a PNG with a JSON
// index of rectangles (and, for stretchable pictures, their nine-slice
// borders) that the game reads to cut its sprites.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CardLayout.h"
#include "FloatImage.h"

namespace pawpath::assetgen {

class SpriteSheet {
public:
    // `width` is the sheet's at scale 1: a few pictures of one size are
    // packed into a sheet just wide enough for them, or its empty rest is
    // memory once the sheet is drawn.
    explicit SpriteSheet(int scale, int width = 1024) : scale(scale), width(width) {}

    // `border` is left, bottom, right, top in pixels of this sheet's scale;
    // all zero means the picture is not meant to be stretched. `extra` is
    // merged into the sprite's JSON entry.
    void Add(const std::string& name, FloatImage image, std::array<int, 4> border = {0, 0, 0, 0},
             nlohmann::json extra = nlohmann::json::object());

    // Packs in rows by height, tallest first; throws std::runtime_error on a
    // write failure or a repeated name.
    void Write(const std::string& folder, const std::string& base) const;

private:
    struct Entry {
        std::string name;
        FloatImage image;
        std::array<int, 4> border;
        nlohmann::json extra;
    };
    int scale;
    int width;
    std::vector<Entry> entries;
};

}  // namespace pawpath::assetgen
