// A copy of the last frame that was put on screen, to tell whether the next
// one would look any different. An idle window then stops redrawing and
// presenting the same picture sixty times a second.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"

namespace pawpath::platform {

class DrawListSnapshot {
public:
    // True when drawing `list` would give exactly the picture taken last.
    bool SameAs(const DrawList& list) const;
    void Take(const DrawList& list);
    // True when `list` is drawn on the same screen as the taken picture:
    // its size and background are the same. Only then can the pixels of
    // its unchanged commands stay as they are.
    bool SameView(const DrawList& list) const;
    std::size_t CommandCount() const { return records.commands.size(); }
    // Whether command `now` of `list` draws exactly what the taken picture's
    // command `taken` drew: the same record and what it reads (its texture's
    // pixels, its text's bytes, its points or vertices), wherever either
    // stands in its list.
    bool SameCommand(const DrawList& list, std::size_t now, std::size_t taken) const;
    // Forgets the picture, so the next frame is drawn whatever it holds.
    void Invalidate() { valid = false; }

private:
    bool valid = false;
    Vector2 screenSize;
    Color background;
    DrawRecords records;              // the texts' views point into the scene: compare `textContent`
    std::string textContent;          // every text's bytes, one after another
    std::vector<std::uint64_t> textureVersions;  // id and version of each texture used, in drawing order
    std::vector<std::size_t> textStarts;          // where each text's bytes begin in `textContent`
    std::vector<std::uint64_t> commandTextures;   // id and version of each command's texture (0 for none)
};

}  // namespace pawpath::platform
