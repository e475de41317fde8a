// One tile of the board: its kind, the cell it stands in and whether it is
// free, picked or removed. The rules read and change this state.
#pragma once

#include <cstdint>

#include "board/Vec2.h"
#include "platform/Component.h"

namespace pawpath {

class Tile : public platform::Component {
public:
    enum class state : std::int32_t { free = 0, die = 1, selecting = 2 };

    std::int32_t index = 0;  // the kind: which picture, and which tiles pair with it
    std::int32_t row = 0;
    std::int32_t col = 0;
    bool isMoving = false;   // sliding to a new cell after a match
    state State = state::free;

    // Back on the board for a new level: free, shown and at rest.
    void Reset();

    bool isDie() const { return State == state::die; }
    void SetDie() { State = state::die; }
    void SetFree() { State = state::free; }
    void SetSelecting() { State = state::selecting; }

    void SetValue(std::int32_t r, std::int32_t c) {
        row = r;
        col = c;
    }
    Vec2 GetValue() const { return Vec2(row, col); }
};

}  // namespace pawpath
