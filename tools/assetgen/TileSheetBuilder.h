// The tile sheet: every animal on its own card, pre-scaled to the size the
// board draws, packed in kind order into one PNG with a JSON list of where
// each card and its picture sit.
#pragma once

#include <string>
#include <vector>

#include "AnimalList.h"
#include "CardLayout.h"
#include "FloatImage.h"
#include "Palette.h"

namespace pawpath::assetgen {

class TileSheetBuilder {
public:
    static constexpr int kColumns = 10;

    TileSheetBuilder(const Palette& palette, int scale) : palette(palette), layout(scale) {}

    // A card with no animal on it.
    FloatImage BlankCard() const;
    // The emoji (any size, any transparent margin) fitted onto a card.
    FloatImage Card(const FloatImage& emoji) const;

    // Writes `<base>.png` and `<base>.json` into `folder`; pictures[i] is kind i.
    // Throws std::runtime_error when a file cannot be written.
    void Write(const std::vector<Animal>& animals, const std::vector<FloatImage>& pictures,
               const std::string& folder, const std::string& base) const;

private:
    const Palette& palette;
    CardLayout layout;
};

}  // namespace pawpath::assetgen
