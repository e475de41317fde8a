// The program's icon for desktop menus: an animal card from the tile set on a
// rounded square of the backdrop's teal, written at each size desktops ask for.
#pragma once

#include <array>
#include <string>

#include "FloatImage.h"
#include "Palette.h"

namespace pawpath::assetgen {

class IconBuilder {
public:
    // The sizes of the freedesktop icon theme's usual folders; the install
    // rules list the same files.
    static constexpr std::array<int, 5> kSizes{48, 128, 192, 256, 512};  // 192 and 512: a web app's home-screen icons

    explicit IconBuilder(const Palette& palette) : palette(palette) {}

    // The icon at `size` x `size` pixels, with `emoji` (any size) on the card.
    FloatImage Paint(const FloatImage& emoji, int size) const;

    // Writes icon-<size>.png for every size into `folder`. Throws
    // std::runtime_error when a file cannot be written.
    void Write(const FloatImage& emoji, const std::string& folder) const;

private:
    const Palette& palette;
};

}  // namespace pawpath::assetgen
