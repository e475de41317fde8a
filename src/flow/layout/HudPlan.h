// Where the HUD's pieces go in a given space: the timer and the level plate
// on the first line, the buttons beside them when the line is wide enough,
// else in rows of their own under them, each row centred.
#pragma once

#include <vector>

#include "flow/layout/LayoutSpace.h"

namespace pawpath {

struct HudPlan {
    using Box = LayoutSpace::Box;
    Box timer;
    Box plate;
    std::vector<Box> buttons;
    float bottom = 0.0f;  // interface units from the canvas's top edge: the board keeps below
    // How much larger than drawn at the reference size the timer and the
    // plate are (their boxes include it): 1, or more on a screen where their
    // texts would otherwise be too small to read.
    float pieceScale = 1.0f;

    // `gap`: the room between two buttons the layout would like.
    static HudPlan Make(const LayoutSpace& space, int buttonCount, float gap);

    static constexpr float kButtonWidth = 72.0f, kButtonHeight = 75.0f;
    static constexpr float kTimerWidth = 300.0f, kTimerMinWidth = 160.0f, kTimerHeight = 34.0f;
    static constexpr float kBadgeOverhang = 8.0f;
    static constexpr float kPlateWidth = 280.0f, kPlateMinWidth = 276.0f, kPlateHeight = 56.0f;
    static constexpr float kTimeTextSize = 22.0f;  // the time left's digits on the timer, the HUD's smallest text

private:
    // Buttons `count` in rows as balanced as they can be, from `top`.
    static float Rows(const LayoutSpace& space, int count, float width, float gap, float top, std::vector<Box>& out);
};

}  // namespace pawpath
