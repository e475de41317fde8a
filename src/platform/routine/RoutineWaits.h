// The waits a routine can make: one frame, seconds of scaled game time, or
// seconds of real time (which runs on while the game is paused).
#pragma once

#include "platform/routine/Routine.h"

namespace pawpath::platform {

enum class RoutineWaitKind { None, NextFrame, ScaledSeconds, RealSeconds };

// Records the wait on the routine's task and suspends; the scheduler resumes
// the routine in a later frame once the wait is over.
void SuspendRoutine(Routine::Handle h, RoutineWaitKind kind, double seconds);

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { SuspendRoutine(h, RoutineWaitKind::NextFrame, 0.0); }
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        SuspendRoutine(h, RoutineWaitKind::ScaledSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

struct WaitForRealSeconds {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        SuspendRoutine(h, RoutineWaitKind::RealSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

}  // namespace pawpath::platform
