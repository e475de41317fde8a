// A handle on a started routine: tells whether it still runs and stops it.
// It never keeps the routine alive and is safe to use after the routine ended.
#pragma once

#include <memory>

namespace pawpath::platform {

struct RoutineTask;

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

    bool IsRunning() const;
    // A stopped routine never runs again; stopping twice or stopping an ended
    // routine does nothing.
    void Stop();

private:
    std::weak_ptr<RoutineTask> task;
};

}  // namespace pawpath::platform
