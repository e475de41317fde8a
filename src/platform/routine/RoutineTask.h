// The scheduler's record of one started routine: its frames, the wait it is
// in and the component that hosts it.
#pragma once

#include <cstdint>

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineWaits.h"

namespace pawpath::platform {

class Component;
class RoutineScheduler;

struct RoutineTask {
    RoutineScheduler* scheduler = nullptr;
    Component* host = nullptr;
    Routine::Handle root;           // owns the whole chain: children live in parents' frames
    std::coroutine_handle<> leaf;   // the innermost routine, the one that waits
    RoutineWaitKind wait = RoutineWaitKind::None;
    double wakeAt = 0.0;            // scaled or real time at which the wait ends
    std::uint64_t suspendedFrame = 0;
    bool running = false;           // inside a step right now
    bool finished = false;
    bool stopRequested = false;
    bool dead = false;              // frames destroyed; waiting to be dropped from the list

    void DestroyFrames();
};

}  // namespace pawpath::platform
