// Benchmarks of play measure a board at rest: the wave that brings a new
// board in is over first.
#pragma once

#include "flow/MainState.h"
#include "platform/headless/HeadlessHarness.h"

namespace pawpath::bench {

inline void StepUntilBoardIsIn(platform::HeadlessHarness& h) {
    for (int frame = 0; frame < 1200 && !MainState::allowButton; ++frame) h.StepFrame();
}

}  // namespace pawpath::bench
