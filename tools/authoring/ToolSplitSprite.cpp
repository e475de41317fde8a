/*
 * Turns a JSON list of squares and a loaded sheet into separate icon pictures. ReadRects only
 * parses and returns the list; the caller has to store it in listTileIconRect and fill alias
 * before calling Split. Split runs Check over the whole list first, then makes the output folder,
 * then cuts and saves one icon at a time. Cut does no bounds checks of its own and relies on Check
 * having passed.
 */
#include "authoring/ToolSplitSprite.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include <nlohmann/json.hpp>

#include "authoring/AuthoringOutput.h"

namespace pawpath {

std::optional<std::vector<platform::Vector4>> ToolSplitSprite::ReadRects(const std::string& text, std::string& error) {
    // With exceptions turned off, malformed text yields a discarded value, which the next test
    // catches together with valid JSON of another type.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        error = "the rectangle list is not a JSON array";
        return std::nullopt;
    }
    std::vector<platform::Vector4> rects;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const nlohmann::json& entry = doc[i];
        bool numbers = entry.is_array() && entry.size() == 4;
        // The flag in the loop condition keeps entry[k] from being evaluated on something that is
        // not a four-element array.
        for (std::size_t k = 0; numbers && k < 4; ++k) numbers = entry[k].is_number();
        if (!numbers) {
            error = "rectangle " + std::to_string(i) + " is not four numbers [x, y, side, unused]";
            return std::nullopt;
        }
        rects.push_back({entry[0].get<float>(), entry[1].get<float>(), entry[2].get<float>(), entry[3].get<float>()});
    }
    return rects;
}

bool ToolSplitSprite::Check(const AuthoringOutput& output) const {
    bool ok = true;
    if (alias.IsEmpty()) {
        output.Log("tool: the sheet is empty");
        return false;
    }
    // A short list ends the check here because the loop below indexes all kIcons entries.
    if (listTileIconRect.size() < static_cast<std::size_t>(kIcons)) {
        output.Log("tool: the rectangle list has " + std::to_string(listTileIconRect.size()) + " entries; " +
                   std::to_string(kIcons) + " are needed");
        return false;
    }
    if (listTileIconRect.size() > static_cast<std::size_t>(kIcons)) {
        output.Log("tool: the rectangle list has " + std::to_string(listTileIconRect.size()) + " entries; only the first " +
                   std::to_string(kIcons) + " are cut");
    }
    for (int i = 0; i < kIcons; ++i) {
        const platform::Vector4& r = listTileIconRect[static_cast<std::size_t>(i)];
        // Values far outside any sheet are refused before they are narrowed.
        constexpr float kLimit = 1.0e6f;
        // The negated form also refuses NaN, since every comparison with NaN is false. The limit
        // keeps the int casts defined and x + side below from overflowing.
        if (!(std::abs(r.x) < kLimit && std::abs(r.y) < kLimit && std::abs(r.z) < kLimit)) {
            output.Log("tool: rectangle " + std::to_string(i) + " lies far outside the sheet");
            ok = false;
            continue;
        }
        // Truncation comes before the range tests, so a side of 0.9 becomes 0 and is refused,
        // while an x of -0.5 becomes 0 and passes.
        const int x = static_cast<int>(r.x), y = static_cast<int>(r.y), side = static_cast<int>(r.z);
        if (side <= 0) {
            output.Log("tool: rectangle " + std::to_string(i) + " has side " + std::to_string(side) +
                       "; it must be at least 1");
            ok = false;
        } else if (x < 0 || y < 0 || x + side > alias.Width() || y + side > alias.Height()) {
            output.Log("tool: rectangle " + std::to_string(i) + " (" + std::to_string(x) + ", " + std::to_string(y) +
                       ", side " + std::to_string(side) + ") is not inside the " + std::to_string(alias.Width()) +
                       "x" + std::to_string(alias.Height()) + " sheet");
            ok = false;
        }
    }
    return ok;
}

platform::PixelImage ToolSplitSprite::Cut(int x, int y, int side) const {
    platform::PixelImage icon(side, side);
    // Both pictures keep rows top-down; the rectangle counts from the bottom.
    const int top = alias.Height() - (y + side);
    // Bytes are copied as they are, so an icon is exactly its block of the sheet.
    const std::size_t rowBytes = static_cast<std::size_t>(side) * 4;
    for (int row = 0; row < side; ++row) {
        // The offset is counted in pixels, then multiplied by 4 bytes per pixel; widening to
        // size_t first keeps the product out of int range limits.
        const std::uint8_t* from = alias.Data() + (static_cast<std::size_t>(top + row) * alias.Width() + x) * 4;
        std::memcpy(icon.Data() + static_cast<std::size_t>(row) * rowBytes, from, rowBytes);
    }
    return icon;
}

bool ToolSplitSprite::Split(const AuthoringOutput& output) const {
    if (!Check(output)) return false;
    if (!output.MakeFolder("Icons")) return false;
    for (int i = 0; i < kIcons; ++i) {
        const platform::Vector4& r = listTileIconRect[static_cast<std::size_t>(i)];
        // These casts must match the ones in Check, or the bounds proven there no longer cover
        // what Cut reads.
        const platform::PixelImage icon = Cut(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.z));
        // The list index becomes the file name, so reordering the list renames the icons. A failed
        // save stops the loop, and icons saved before it remain.
        if (!output.SaveTextureToFile(icon, "Icons/" + std::to_string(i))) return false;
    }
    return true;
}

}  // namespace pawpath
