// Cuts the 60 square tile icons out of a sprite sheet and saves each as
// Icons/<kind>.png in the data folder. Every rectangle is checked before
// anything is written, so a bad list leaves no half-written set behind.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector4.h"
#include "platform/render/PixelImage.h"

namespace pawpath {

class AuthoringOutput;

class ToolSplitSprite {
public:
    static constexpr int kIcons = 60;

    // Per icon, in sheet pixels counted from the sheet's bottom-left: x and y
    // the icon's lower-left corner, z its side; w is not read. Each value is
    // truncated toward zero.
    std::vector<platform::Vector4> listTileIconRect;
    platform::PixelImage alias;  // the sheet

    // The rectangle list as a JSON array of [x, y, z, w] entries; nothing,
    // with the reason in `error`, when the text is not such a list.
    static std::optional<std::vector<platform::Vector4>> ReadRects(const std::string& text, std::string& error);

    // Checks the list, then writes the icons. False after the first failure,
    // every problem logged.
    bool Split(const AuthoringOutput& output) const;

private:
    bool Check(const AuthoringOutput& output) const;
    platform::PixelImage Cut(int x, int y, int side) const;
};

}  // namespace pawpath
