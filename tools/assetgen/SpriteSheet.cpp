/*
 * Gathers named pictures, lays them out in rows on numbered pages and writes the pages with one
 * index of where everything landed. Adding only stores entries; the work happens in the write,
 * which takes the pages in ascending order, tries several sheet widths through the packing
 * function and paints the best result. The packing only computes positions, so trying a width
 * costs no drawing. Page 0's picture is held back until the end, because it is written together
 * with the index that covers all pages.
 */
#include "SpriteSheet.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "SheetFiles.h"

namespace pawpath::assetgen {

void SpriteSheet::Add(const std::string& name, FloatImage image, std::array<int, 4> border, nlohmann::json extra,
                      int page) {
    if (page < 0) throw std::runtime_error("sprite on a page below 0: " + name);
    entries.push_back({name, std::move(image), border, std::move(extra), page});
}

// Fills a row from left to right and opens a new one below the row's tallest picture when the next
// would cross the right gutter. With a gap of 2 and a width of 100, pictures of 40x30 and 50x20
// land at (2,2) and (44,2), and a third one 10 wide starts a row at y 34. A picture wider than the
// sheet is not caught here, so the caller must rule that out first.
SpriteSheet::PagePacking SpriteSheet::Pack(const std::vector<std::size_t>& order, int sheetWidth, int gap) const {
    PagePacking packed;
    packed.rects.resize(entries.size());
    int x = gap, y = gap, rowHeight = 0;
    for (std::size_t i : order) {
        const FloatImage& image = entries[i].image;
        if (x + image.Width() + gap > sheetWidth) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        packed.rects[i] = {x, y, image.Width(), image.Height()};
        x += image.Width() + gap;
        rowHeight = std::max(rowHeight, image.Height());
    }
    packed.height = y + rowHeight + gap;
    return packed;
}

void SpriteSheet::Write(const std::string& folder, const std::string& base) const {
    std::set<std::string> names;
    for (const Entry& e : entries) {
        // Names are the keys of the index, so a second sprite of the same name would silently
        // replace the first one's entry.
        if (!names.insert(e.name).second) throw std::runtime_error("sprite named twice: " + e.name);
    }
    // Transparent gutters keep linear filtering from pulling in a neighbour.
    const int gap = 2 * scale;
    // Page 0 is always in the set, even with no sprite on it, so `first` is filled before it is
    // dereferenced at the end.
    std::set<int> pages{0};
    for (const Entry& e : entries) pages.insert(e.page);

    nlohmann::json sprites = nlohmann::json::object();
    nlohmann::json doc;
    std::optional<FloatImage> first;
    for (const int page : pages) {
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].page == page) order.push_back(i);
        }
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return entries[a].image.Height() > entries[b].image.Height();
        });
        for (std::size_t i : order) {
            if (entries[i].image.Width() + 2 * gap > width * scale) {
                throw std::runtime_error("sprite too wide for the sheet: " + entries[i].name);
            }
        }
        // The narrowest width up to the sheet's that packs the page in the
        // fewest pixels: every one of them is memory once the page is drawn.
        // Each scale picks the same width, as every size scales alike.
        int sheetWidth = width * scale;
        PagePacking best = Pack(order, sheetWidth, gap);
        for (int w = width - 8; w > 0; w -= 8) {
            bool fits = true;
            for (std::size_t i : order) fits = fits && entries[i].image.Width() + 2 * gap <= w * scale;
            // Widths only shrink from here, so once a picture no longer fits, no later width can
            // hold it either.
            if (!fits) break;
            PagePacking packed = Pack(order, w * scale, gap);
            if (static_cast<long>(w) * scale * packed.height < static_cast<long>(sheetWidth) * best.height) {
                sheetWidth = w * scale;
                best = std::move(packed);
            }
        }
        const std::vector<Rect>& rects = best.rects;
        const int sheetHeight = best.height;

        FloatImage sheet(sheetWidth, sheetHeight);
        const std::string picture = base + "-" + std::to_string(page) + ".png";
        for (std::size_t i : order) {
            const Entry& e = entries[i];
            sheet.Place(e.image, rects[i].x, rects[i].y);
            nlohmann::json s = {{"x", rects[i].x}, {"y", rects[i].y}, {"w", rects[i].w}, {"h", rects[i].h}};
            if (std::any_of(e.border.begin(), e.border.end(), [](int b) { return b != 0; })) s["border"] = e.border;
            if (page != 0) s["image"] = picture;
            // Merged last, so a key in `extra` replaces a computed one of the same name, such as
            // "x" or "border".
            s.update(e.extra);
            sprites[e.name] = s;
        }
        if (page == 0) {
            doc["width"] = sheetWidth;
            doc["height"] = sheetHeight;
            first = std::move(sheet);
        } else {
            WriteSheetPicture(sheet, folder + "/" + picture);
        }
    }
    doc["scale"] = scale;
    doc["sprites"] = sprites;
    WriteSheetFiles(*first, std::move(doc), folder, base);
}

}  // namespace pawpath::assetgen
