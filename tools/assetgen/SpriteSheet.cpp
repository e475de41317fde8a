#include "SpriteSheet.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>
#include <utility>

#include "SheetFiles.h"

namespace pawpath::assetgen {

void SpriteSheet::Add(const std::string& name, FloatImage image, std::array<int, 4> border, nlohmann::json extra) {
    entries.push_back({name, std::move(image), border, std::move(extra)});
}

void SpriteSheet::Write(const std::string& folder, const std::string& base) const {
    std::set<std::string> names;
    for (const Entry& e : entries) {
        if (!names.insert(e.name).second) throw std::runtime_error("sprite named twice: " + e.name);
    }
    // Transparent gutters keep linear filtering from pulling in a neighbour.
    const int gap = 2 * scale;
    const int sheetWidth = width * scale;
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return entries[a].image.Height() > entries[b].image.Height();
    });

    std::vector<Rect> rects(entries.size());
    int x = gap, y = gap, rowHeight = 0;
    for (std::size_t i : order) {
        const FloatImage& image = entries[i].image;
        if (image.Width() + 2 * gap > sheetWidth) throw std::runtime_error("sprite too wide for the sheet: " + entries[i].name);
        if (x + image.Width() + gap > sheetWidth) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        rects[i] = {x, y, image.Width(), image.Height()};
        x += image.Width() + gap;
        rowHeight = std::max(rowHeight, image.Height());
    }
    const int sheetHeight = y + rowHeight + gap;

    FloatImage sheet(sheetWidth, sheetHeight);
    nlohmann::json sprites = nlohmann::json::object();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        sheet.Place(e.image, rects[i].x, rects[i].y);
        nlohmann::json s = {{"x", rects[i].x}, {"y", rects[i].y}, {"w", rects[i].w}, {"h", rects[i].h}};
        if (std::any_of(e.border.begin(), e.border.end(), [](int b) { return b != 0; })) s["border"] = e.border;
        s.update(e.extra);
        sprites[e.name] = s;
    }
    nlohmann::json doc;
    doc["scale"] = scale;
    doc["width"] = sheetWidth;
    doc["height"] = sheetHeight;
    doc["sprites"] = sprites;

    WriteSheetFiles(sheet, std::move(doc), folder, base);
}

}  // namespace pawpath::assetgen
