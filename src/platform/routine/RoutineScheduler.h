// Steps started routines once per frame, in the order they were started, and
// stops them by host or by handle.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/routine/RoutineTask.h"

namespace pawpath::platform {

class Component;
class Time;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time(time) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component* host, Routine routine);
    void StopAllOn(const Component* host);
    void StopAll();

    // Resumes every routine whose wait is over; called once a frame after Update.
    void ResumeDue();

    // For a loop that sleeps while nothing is due: whether a routine waits
    // for the very next frame; whether a frame ending at `at` would resume
    // one; and the seconds of unscaled time until the first timed wait ends.
    bool AnyWaitsForNextFrame() const;
    bool AnyDueAt(const Time& at) const;
    double SecondsUntilDue() const;
    // A frame in which nothing was due passed without a resume pass.
    void SkipFrame() { ++frame; }

    std::size_t RunningCount() const;
    std::uint64_t FrameCount() const { return frame; }
    const Time& GetTime() const { return time; }

    void Stop(RoutineTask& task);

private:
    friend void SuspendRoutine(Routine::Handle, RoutineWaitKind, double);
    bool IsDue(const RoutineTask& task) const { return IsDueAt(task, time, frame); }
    static bool IsDueAt(const RoutineTask& task, const Time& at, std::uint64_t frame);
    void Step(RoutineTask& task);
    void DropDead();

    const Time& time;
    std::vector<std::shared_ptr<RoutineTask>> tasks;
    std::uint64_t frame = 0;
    bool hasDead = false;
};

}  // namespace pawpath::platform
