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
    // Forgets the picture, so the next frame is drawn whatever it holds.
    void Invalidate() { valid = false; }

private:
    bool valid = false;
    Vector2 screenSize;
    Color background;
    DrawRecords records;              // the texts' views point into the scene: compare `textContent`
    std::string textContent;          // every text's bytes, one after another
    std::vector<std::uint64_t> textureVersions;  // id and version of each texture used, in drawing order
};

}  // namespace pawpath::platform
