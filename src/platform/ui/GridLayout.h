// Places the active children of its RectTransform in a grid of equal cells,
// a fixed number of columns wide, row by row from the top. It lays out on its
// first frame and every frame after, and at once on Apply.
#pragma once

#include "platform/Component.h"
#include "platform/ui/TextAnchor.h"
#include "platform/math/Vector2.h"

namespace pawpath::platform {

class GridLayout : public Component {
public:
    Vector2 cellSize{100, 100};  // interface units
    Vector2 spacing{0, 0};
    int columnCount = 1;
    float paddingLeft = 0.0f, paddingRight = 0.0f, paddingTop = 0.0f, paddingBottom = 0.0f;
    // Where the block of cells sits when the rectangle is larger than it.
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Grow or shrink this rectangle's height to the rows it holds, so a
    // scroll area knows how far it may scroll. Needs both vertical anchors equal.
    bool fitHeight = false;

    void Apply();
    int RowCount() const;
    // Height of `rows` rows with their spacing and the padding.
    float ContentHeight(int rows) const;

    void Start() override { Apply(); }
    void Update() override { Apply(); }
};

}  // namespace pawpath::platform
