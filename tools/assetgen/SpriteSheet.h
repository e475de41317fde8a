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
    // `width` is the sheet's at scale 1, at most: each page is packed as
    // narrow as packs it in the fewest pixels, since its empty rest is
    // memory once the page is drawn.
    explicit SpriteSheet(int scale, int width = 1024) : scale(scale), width(width) {}

    // `border` is left, bottom, right, top in pixels of this sheet's scale;
    // all zero means the picture is not meant to be stretched. `extra` is
    // merged into the sprite's JSON entry. `page` 0 is <base>.png; a picture
    // on page k lies in <base>-k.png, which its entry names as its "image",
    // so a screen that shows none of a page's pictures never decodes it.
    void Add(const std::string& name, FloatImage image, std::array<int, 4> border = {0, 0, 0, 0},
             nlohmann::json extra = nlohmann::json::object(), int page = 0);

    // Packs each page in rows by height, tallest first; the index's "width"
    // and "height" are page 0's. Throws std::runtime_error on a write
    // failure or a repeated name.
    void Write(const std::string& folder, const std::string& base) const;

private:
    struct Entry {
        std::string name;
        FloatImage image;
        std::array<int, 4> border;
        nlohmann::json extra;
        int page;
    };
    struct PagePacking {
        std::vector<Rect> rects;  // by entry; only the page's are set
        int height = 0;
    };
    // Rows by height in `order`, `sheetWidth` pixels wide.
    PagePacking Pack(const std::vector<std::size_t>& order, int sheetWidth, int gap) const;

    int scale;
    int width;
    std::vector<Entry> entries;
};

}  // namespace pawpath::assetgen
