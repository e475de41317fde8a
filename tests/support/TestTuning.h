// Scene values for tests of what follows a level's start: the board takes
// taps as soon as it is dealt. The wave that brings a board in has tests of
// its own, which turn it back on.
#pragma once

#include "scene/GameTuning.h"

namespace pawpath {

inline GameTuning TuningWithoutWave() {
    GameTuning tuning;
    tuning.tileWave = false;
    return tuning;
}

}  // namespace pawpath
