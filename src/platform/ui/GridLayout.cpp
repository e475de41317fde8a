/*
 * Sizes the block of cells the placed children fill, aligns it in the rectangle and writes
 * anchors, size and position into each of those children, overwriting what they held.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace pawpath::platform {

namespace {
// Hidden children leave no gap, as in a hand-laid table that skips them.
bool IsPlaced(const GameObject& child) {
    return child.IsActiveSelf() && child.GetParts().rectTransform != nullptr;
}

int CountPlaced(const GameObject& grid) {
    int placed = 0;
    for (const GameObject* child : grid.GetChildren()) placed += IsPlaced(*child) ? 1 : 0;
    return placed;
}
}  // namespace

int GridLayout::RowCount() const {
    const int columns = std::max(1, columnCount);
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    return (CountPlaced(GetGameObject()) + columns - 1) / columns;
}

float GridLayout::ContentHeight(int rows) const {
    // With no rows the sum below would take off one spacing.
    if (rows <= 0) return paddingTop + paddingBottom;
    return paddingTop + paddingBottom + rows * cellSize.y + (rows - 1) * spacing.y;
}

void GridLayout::Apply() {
    RectTransform* self = GetGameObject().GetParts().rectTransform;
    if (!self) return;
    const int columns = std::max(1, columnCount);
    const int placed = CountPlaced(GetGameObject());
    const int rows = (placed + columns - 1) / columns;
    // Only with equal vertical anchors is sizeDelta.y the height itself. This comes before the
    // size is read, as the alignment needs the fitted height.
    if (fitHeight && self->anchorMin.y == self->anchorMax.y) self->sizeDelta.y = ContentHeight(rows);

    const Vector2 size = self->GetSize();
    // A single short row is aligned by the columns it uses: 2 children in 4 columns make a block
    // of 2.
    const int usedColumns = std::clamp(placed, 1, columns);
    const float blockWidth = usedColumns * cellSize.x + (usedColumns - 1) * spacing.x;
    const float blockHeight = ContentHeight(rows) - paddingTop - paddingBottom;
    const float freeX = size.x - paddingLeft - paddingRight - blockWidth;
    const float freeY = size.y - paddingTop - paddingBottom - blockHeight;
    const float startX = paddingLeft + freeX * 0.5f * static_cast<float>(HorizontalPart(childAlignment));
    const float startY = paddingTop + freeY * 0.5f * static_cast<float>(VerticalPart(childAlignment));

    int index = 0;
    for (GameObject* child : GetGameObject().GetChildren()) {
        if (!IsPlaced(*child)) continue;
        RectTransform& rt = *child->GetParts().rectTransform;
        const int col = index % columns;
        const int row = index / columns;
        ++index;
        // Cells hang from the top-left corner, so the grid reads like a page.
        rt.anchorMin = {0, 1};
        rt.anchorMax = {0, 1};
        rt.sizeDelta = cellSize;
        // The position is that of the pivot, and y points up, hence the minus. With cells of 100,
        // spacing 10, centred pivots and a start of 0, column 1 of row 1 lands at (160, -160).
        rt.anchoredPosition = {startX + col * (cellSize.x + spacing.x) + rt.pivot.x * cellSize.x,
                               -(startY + row * (cellSize.y + spacing.y) + (1.0f - rt.pivot.y) * cellSize.y)};
    }
}

}  // namespace pawpath::platform
