// A routine: a C++20 coroutine stepped once per frame by the scene. It waits
// with `co_await NextFrame{}`, `WaitForSeconds{s}`, `WaitForRealSeconds{s}` or
// `co_await` of a child routine. Destroying a suspended routine stops it.
#pragma once

#include "platform/routine/Coroutine.h"
#include <exception>
#include <utility>

namespace pawpath::platform {

struct RoutineTask;

// A routine that is made and then neither started nor awaited never runs,
// so dropping one on the floor is refused at build time.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        promise_type() noexcept = default;
        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept { std::terminate(); }

        RoutineTask* task = nullptr;     // the started routine this frame belongs to
        std::coroutine_handle<> parent;  // the routine awaiting this one, if any
    };

    // Awaiting a child: the child runs its first step at once; the parent
    // resumes in the same frame, right after the child's last step.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(handle); }
    Handle Release() { return std::exchange(handle, {}); }
    ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{handle}; }
    ChildAwaiter operator co_await() & noexcept { return ChildAwaiter{handle}; }

private:
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

}  // namespace pawpath::platform
