#include "flow/layout/SelectPlan.h"

#include <algorithm>
#include <cmath>

namespace pawpath {

SelectPlan SelectPlan::Make(const LayoutSpace& space) {
    SelectPlan plan;
    const float gap = 12.0f;
    const float left = space.free.x + space.margin;
    const float right = space.free.Right() - space.margin;
    const float room = right - left;
    const float top = space.free.y + 6.0f;
    const float round = std::max(72.0f, space.minControl);
    const float wideHeight = std::max(kWideHeight, space.minControl);
    plan.sound = {right - round, top, round, round * 75.0f / 72.0f};
    const float lineHeight = std::max(kTitleHeight, plan.sound.height);
    plan.sound.y = top + (lineHeight - plan.sound.height) * 0.5f;
    // The music toggle beside the sound's: the two take the line's end.
    plan.music = plan.sound;
    plan.music.x = plan.sound.x - gap - round;
    const float toggles = 2.0f * round + gap;
    float bottom = top + lineHeight;
    const float titleRoom = room - toggles - 2.0f * kWideWidth - 4.0f * gap;
    if (titleRoom >= kTitleMinWidth) {
        // One line: relaxed | title | statistics, sound.
        const float middle = top + lineHeight * 0.5f;
        plan.relaxed = {left, middle - wideHeight * 0.5f, kWideWidth, wideHeight};
        plan.statistics = {plan.music.x - gap - kWideWidth, plan.relaxed.y, kWideWidth, wideHeight};
        const float width = std::min(kTitleWidth, titleRoom);
        // In the middle of the screen when that leaves it clear of both neighbours.
        const float lowest = plan.relaxed.Right() + gap, highest = plan.statistics.x - gap - width;
        const float centred = space.canvas.x * 0.5f - width * 0.5f;
        plan.title = {std::clamp(centred, lowest, highest), middle - kTitleHeight * 0.5f, width, kTitleHeight};
    } else {
        // Two lines: the title beside the sound toggle, the wide buttons under them.
        const float width = std::min(kTitleWidth, room - toggles - gap);
        const float titleRight = plan.music.x - gap;
        const float centred = left + (room - width) * 0.5f;
        plan.title = {std::min(centred, titleRight - width), top + (lineHeight - kTitleHeight) * 0.5f, width,
                      kTitleHeight};
        const float wide = std::min(kWideWidth, (room - gap) * 0.5f);
        const float start = left + (room - 2.0f * wide - gap) * 0.5f;
        plan.relaxed = {start, bottom + gap, wide, wideHeight};
        plan.statistics = {start + wide + gap, bottom + gap, wide, wideHeight};
        bottom = plan.relaxed.Bottom();
    }
    plan.cell = std::max(kCell, space.minControl + kCellMargin);
    const float tableTop = bottom + gap;
    const float tableRoom = std::max(0.0f, space.free.Bottom() - tableTop - 4.0f);
    // Whole rows at rest, and at either end of the scroll: the view is a
    // whole number of rows tall, for a row cut at its foot reads as a fault,
    // not as more to scroll. Rows may stand a little closer to get one more
    // in; what is left stays empty under the table.
    plan.rowHeight = plan.cell;
    float rows = std::max(1.0f, std::floor(tableRoom / plan.cell));
    const float closer = tableRoom / (rows + 1.0f);
    if (closer >= plan.cell - kCellHeightMargin + kRowMinGap) {
        rows += 1.0f;
        plan.rowHeight = closer;
    }
    plan.table = {space.free.x, tableTop, space.free.width, std::min(tableRoom, rows * plan.rowHeight)};
    return plan;
}

}  // namespace pawpath
