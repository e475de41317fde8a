/*
 * Runs routines in steps: Start takes a routine to its first wait, and ResumeDue resumes those
 * whose wait is over. Awaiting a child moves the task's leaf down to it, and the child's end moves
 * it back up, all within one step. A wait lands in SuspendRoutine, which records on the task what
 * IsDueAt later reads. Finishing and stopping both end in DestroyFrames, which marks the record
 * dead; DropDead takes it off the list afterwards.
 */
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include "platform/Time.h"

namespace pawpath::platform {

namespace {
// Waits compare accumulated float time; a quarter second made of fifteen
// sixtieths must count as reached, not as a hair short of it.
constexpr double kTimeSlack = 1e-6;
}  // namespace

// The leaf is only forgotten, never destroyed on its own: destroying the root has already
// destroyed it.
void RoutineTask::DestroyFrames() {
    if (root) root.destroy();
    root = {};
    leaf = {};
    dead = true;
}

// Returning the parent's handle lets it go on in the same step, with no frame lost. A root has no
// parent, so the no-op handle gives control back to Step, which sees the finished flag and
// destroys the frames.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& p = finished.promise();
    if (p.parent) {
        if (p.task) p.task->leaf = p.parent;
        return p.parent;
    }
    if (p.task) p.task->finished = true;
    return std::noop_coroutine();
}

// The child takes over the parent's task so that its own waits are recorded there, and it starts
// at once, inside the step under way.
std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    child.promise().task = parent.promise().task;
    child.promise().parent = parent;
    if (RoutineTask* task = parent.promise().task) task->leaf = child;
    return child;
}

void SuspendRoutine(Routine::Handle h, RoutineWaitKind kind, double seconds) {
    RoutineTask* task = h.promise().task;
    if (!task) return;
    const RoutineScheduler& s = *task->scheduler;
    task->leaf = h;
    task->wait = kind;
    // A wait made in frame 6 is not due before frame 7, so even a wait of 0 seconds lasts until a
    // later frame.
    task->suspendedFrame = s.FrameCount();
    switch (kind) {
        case RoutineWaitKind::ScaledSeconds: task->wakeAt = s.GetTime().time + seconds; break;
        case RoutineWaitKind::RealSeconds: task->wakeAt = s.GetTime().realtimeSinceStartup + seconds; break;
        default: task->wakeAt = 0.0; break;
    }
}

bool RoutineHandle::IsRunning() const {
    const auto t = task.lock();
    // A routine stopped during its own step counts as ended at once, though its frames last until
    // that step returns.
    return t && !t->dead && !t->stopRequested;
}

void RoutineHandle::Stop() {
    if (const auto t = task.lock()) t->scheduler->Stop(*t);
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    if (!routine.IsValid()) return {};
    auto task = std::make_shared<RoutineTask>();
    task->scheduler = this;
    task->host = host;
    task->root = routine.Release();
    task->root.promise().task = task.get();
    task->leaf = task->root;
    tasks.push_back(task);
    // This first step may already end the routine; the handle returned then reports it as not
    // running.
    Step(*task);
    return RoutineHandle(task);
}

void RoutineScheduler::Stop(RoutineTask& task) {
    if (task.dead) return;
    if (task.running) {
        // Destroying a frame that is executing is undefined; it goes as soon
        // as it suspends, before it can run another step.
        task.stopRequested = true;
        return;
    }
    task.DestroyFrames();
    hasDead = true;
}

void RoutineScheduler::StopAllOn(const Component* host) {
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i]->host == host) Stop(*tasks[i]);
    }
}

void RoutineScheduler::StopAll() {
    for (std::size_t i = 0; i < tasks.size(); ++i) Stop(*tasks[i]);
    DropDead();
}

bool RoutineScheduler::IsDueAt(const RoutineTask& task, const Time& at, std::uint64_t frame) {
    if (task.dead || task.running || frame <= task.suspendedFrame) return false;
    switch (task.wait) {
        case RoutineWaitKind::NextFrame: return true;
        // A wait of 0.25 begun at time 10.0 has wakeAt 10.25 and is due from 10.249999 on.
        case RoutineWaitKind::ScaledSeconds: return at.time + kTimeSlack >= task.wakeAt;
        case RoutineWaitKind::RealSeconds: return at.realtimeSinceStartup + kTimeSlack >= task.wakeAt;
        case RoutineWaitKind::None: return false;
    }
    return false;
}

bool RoutineScheduler::AnyWaitsForNextFrame() const {
    return std::any_of(tasks.begin(), tasks.end(),
                       [](const auto& t) { return !t->dead && t->wait == RoutineWaitKind::NextFrame; });
}

bool RoutineScheduler::AnyDueAt(const Time& at) const {
    // The resume pass counts its frame first, as ResumeDue does.
    return std::any_of(tasks.begin(), tasks.end(), [&](const auto& t) { return IsDueAt(*t, at, frame + 1); });
}

// Gives infinity when no wait will end by itself, and 0 for one that is overdue. A scaled wait
// with 2 seconds left at a timeScale of 0.5 counts as 4 unscaled seconds.
double RoutineScheduler::SecondsUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& t : tasks) {
        if (t->dead) continue;
        if (t->wait == RoutineWaitKind::NextFrame) return 0.0;
        if (t->wait == RoutineWaitKind::RealSeconds) {
            soonest = std::min(soonest, t->wakeAt - time.realtimeSinceStartup);
        } else if (t->wait == RoutineWaitKind::ScaledSeconds && time.timeScale > 0.0f) {
            // A stopped clock (the pause) never ends a scaled wait.
            soonest = std::min(soonest, (t->wakeAt - time.time) / time.timeScale);
        }
    }
    return std::max(0.0, soonest);
}

void RoutineScheduler::Step(RoutineTask& task) {
    task.running = true;
    // Cleared before the resume, so a step that records no new wait leaves None, which is never
    // due.
    task.wait = RoutineWaitKind::None;
    task.leaf.resume();
    task.running = false;
    if (task.finished || task.stopRequested) {
        task.DestroyFrames();
        hasDead = true;
    }
}

void RoutineScheduler::ResumeDue() {
    ++frame;
    // Routines started during this pass ran their first step already and
    // wait at least until the next frame, so the pass covers only the old ones.
    const std::size_t count = tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        // This refers to the record, not to the list's slot, so it stays valid when the step
        // starts another routine and the list's storage moves.
        RoutineTask& task = *tasks[i];
        if (IsDue(task)) Step(task);
    }
    DropDead();
}

void RoutineScheduler::DropDead() {
    if (!hasDead) return;
    std::erase_if(tasks, [](const std::shared_ptr<RoutineTask>& t) { return t->dead; });
    hasDead = false;
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(tasks.begin(), tasks.end(),
                                                  [](const auto& t) { return !t->dead; }));
}

}  // namespace pawpath::platform
