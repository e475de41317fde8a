// Where the level select screen's pieces go in a given space: the title
// with the relaxed switch, the statistics button and the two toggles on
// one line when it is wide enough (else the two wide buttons on a line of
// their own), and the table's view in what is left below.
#pragma once

#include "flow/layout/LayoutSpace.h"

namespace pawpath {

struct SelectPlan {
    using Box = LayoutSpace::Box;
    Box title, sound, music, relaxed, statistics;
    Box table;   // the scrolling view of the level buttons
    float cell = 96.0f;       // a level button's cell, interface units
    float rowHeight = 96.0f;  // from one row of cells to the next: the cell, or a little less

    static SelectPlan Make(const LayoutSpace& space);

    static constexpr float kTitleWidth = 420.0f, kTitleMinWidth = 320.0f, kTitleHeight = 76.0f;
    static constexpr float kWideWidth = 250.0f, kWideHeight = 64.0f;
    static constexpr float kCell = 96.0f;
    static constexpr float kCellMargin = 10.0f;  // a cell's width less its button's
    static constexpr float kCellHeightMargin = 6.0f;  // a cell's height less its button's
    static constexpr float kRowMinGap = 2.0f;         // between two rows' buttons when they stand closer
};

}  // namespace pawpath
