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
    // How many of `list`'s first commands would draw exactly what the taken
    // picture's first commands drew: a backend may keep those as a still
    // layer. 0 when the screen, its background or the very first command
    // changed; the command count when nothing did.
    std::size_t SamePrefix(const DrawList& list) const;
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
