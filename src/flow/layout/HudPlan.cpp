#include "flow/layout/HudPlan.h"

#include <algorithm>
#include <cmath>

namespace pawpath {

HudPlan HudPlan::Make(const LayoutSpace& space, int buttonCount, float gap) {
    HudPlan plan;
    const float left = space.free.x + space.margin;
    const float right = space.free.Right() - space.margin;
    const float room = right - left;
    // The hint's count stands out above its button's top edge.
    const float top = space.free.y + kBadgeOverhang;
    const int n = std::max(buttonCount, 0);
    // Never under a finger's width, whatever the screen's scale.
    const float fullButton = std::max(kButtonWidth, space.minControl);
    const float smallButton = std::max(56.0f, space.minControl);
    // Where the time left would be drawn smaller than an eye reads, the
    // timer and the plate grow until it is not, the level line with them.
    plan.pieceScale = std::max(1.0f, space.minText / kTimeTextSize);
    const float timerWidth = kTimerWidth * plan.pieceScale, timerMinWidth = kTimerMinWidth * plan.pieceScale;
    const float timerHeight = kTimerHeight * plan.pieceScale;
    const float plateWidth = kPlateWidth * plan.pieceScale, plateMinWidth = kPlateMinWidth * plan.pieceScale;
    const float plateHeight = kPlateHeight * plan.pieceScale;
    const float gaps = static_cast<float>(n > 0 ? n - 1 : 0) * gap + 2.0f * gap;
    const float spare = room - timerWidth - plateWidth - gaps - static_cast<float>(n) * fullButton;
    // Give up width in turn: the timer's, then the buttons', then the plate's.
    float timer = timerWidth, plate = plateWidth, button = fullButton;
    float missing = -spare;
    if (missing > 0.0f) {
        const float fromTimer = std::min(missing, timerWidth - timerMinWidth);
        timer -= fromTimer;
        missing -= fromTimer;
    }
    if (missing > 0.0f && n > 0) {
        const float fromButtons = std::min(missing, static_cast<float>(n) * std::max(0.0f, fullButton - smallButton));
        button -= fromButtons / static_cast<float>(n);
        missing -= fromButtons;
    }
    if (missing > 0.0f) {
        const float fromPlate = std::min(missing, plateWidth - plateMinWidth);
        plate -= fromPlate;
        missing -= fromPlate;
    }
    const float buttonHeight = button * kButtonHeight / kButtonWidth;
    if (missing <= 0.0f) {
        // One line: the timer and the plate at the left, the buttons at the right.
        const float middle = top + std::max(buttonHeight, plateHeight) * 0.5f;
        plan.timer = {left, middle - timerHeight * 0.5f, timer, timerHeight};
        plan.plate = {left + timer + gap, middle - plateHeight * 0.5f, plate, plateHeight};
        float x = right - static_cast<float>(n) * button - static_cast<float>(std::max(n - 1, 0)) * gap;
        for (int k = 0; k < n; ++k, x += button + gap) {
            plan.buttons.push_back({x, middle - buttonHeight * 0.5f, button, buttonHeight});
        }
        plan.bottom = top + std::max(buttonHeight, plateHeight) + 4.0f;
        return plan;
    }
    // Too narrow for one line: the timer and the plate centred over the buttons.
    timer = std::clamp(room - plateWidth - gap, timerMinWidth * 0.5f, timerWidth);
    plate = std::min(plateWidth, room - timer - gap);
    const float start = left + (room - timer - gap - plate) * 0.5f;
    plan.timer = {start, top + (plateHeight - timerHeight) * 0.5f, timer, timerHeight};
    plan.plate = {start + timer + gap, top, plate, plateHeight};
    plan.bottom = Rows(space, n, fullButton, gap, top + plateHeight + 8.0f, plan.buttons) + 4.0f;
    return plan;
}

float HudPlan::Rows(const LayoutSpace& space, int count, float width, float gap, float top, std::vector<Box>& out) {
    if (count <= 0) return top;
    const float left = space.free.x + space.margin;
    const float room = space.free.width - 2.0f * space.margin;
    // As many a row as fit, then the same number in every row but the last.
    float step = width + gap;
    int perRow = std::max(1, static_cast<int>(std::floor((room + gap) / step)));
    if (perRow == 1 && width > room) width = std::max(space.minControl, room);
    const int rows = (count + perRow - 1) / perRow;
    perRow = (count + rows - 1) / rows;
    // A row of few buttons keeps them no farther apart than the room allows.
    const float rowGap = std::min(gap, perRow > 1 ? (room - static_cast<float>(perRow) * width) / (perRow - 1) : gap);
    step = width + rowGap;
    const float height = width * kButtonHeight / kButtonWidth;
    float y = top;
    for (int first = 0; first < count; first += perRow, y += height + 8.0f) {
        const int inRow = std::min(perRow, count - first);
        const float rowWidth = static_cast<float>(inRow) * width + static_cast<float>(inRow - 1) * rowGap;
        float x = left + (room - rowWidth) * 0.5f;
        for (int k = 0; k < inRow; ++k, x += step) out.push_back({x, y, width, height});
    }
    return y - 8.0f;
}

}  // namespace pawpath
