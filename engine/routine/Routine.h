#pragma once
#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/routine/Coroutine.h"
#include "engine/routine/Wait.h"
#include "engine/routine/YieldInstruction.h"

namespace engine {

class Routine;

namespace detail {
struct RoutinePromise;
using RoutineHandle = std::coroutine_handle<RoutinePromise>;

// One started routine: the chain of nested routine frames, outermost first, and what
// the innermost one waits for. Owned by the scheduler.
struct RoutineTask {
    std::uint64_t id = 0;
    std::vector<RoutineHandle> stack;
    Wait wait;
    bool running = false;
    bool stopped = false;
    std::exception_ptr error;
};

// Stamps a wait with the current time and frame (defined with the scheduler).
void Arm(RoutineTask& task, Wait wait);

struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) noexcept;
    void await_resume() const noexcept {}
};

struct ChildAwaiter {
    RoutineHandle child;
    bool await_ready() const noexcept { return !child; }
    RoutineHandle await_suspend(RoutineHandle parent) noexcept;
    void await_resume();
    ~ChildAwaiter();
    RoutineHandle parent;
};

struct RoutinePromise {
    RoutineTask* task = nullptr;
    std::exception_ptr error;       // raised in this frame
    std::exception_ptr childError;  // raised in the nested routine this frame awaited

    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(RoutineHandle h) noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    WaitAwaiter await_transform(NextFrame) const { return WaitAwaiter{Wait{}}; }
    template <typename Y>
        requires std::derived_from<std::remove_cvref_t<Y>, YieldInstruction>
    WaitAwaiter await_transform(const Y& instruction) const {
        return WaitAwaiter{instruction.Describe()};
    }
    template <typename Y>
        requires std::derived_from<Y, YieldInstruction>
    WaitAwaiter await_transform(const std::shared_ptr<Y>& instruction) const {
        return WaitAwaiter{instruction ? instruction->Describe() : Wait{}};
    }
    // Waits for a routine started elsewhere to end.
    WaitAwaiter await_transform(const Coroutine& started) const {
        Wait w;
        w.kind = Wait::Kind::Routine;
        w.routine = started.id();
        return WaitAwaiter{w};
    }
    // Runs a nested routine inside this one; its error comes out of the co_await.
    ChildAwaiter await_transform(Routine&& child) const;
};
} // namespace detail

// A resumable routine: a C++20 coroutine that co_awaits waits (NextFrame{},
// WaitForSeconds, WaitForEndOfFrame, WaitForFixedUpdate, WaitUntil, WaitWhile, a started
// Coroutine) and nested routines. It does nothing until it is started on a host
// (RoutineHost::StartCoroutine); then its first step runs at once.
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Hands the frame over (to the scheduler).
    detail::RoutineHandle Release() { return std::exchange(handle_, {}); }

private:
    friend struct detail::RoutinePromise;
    explicit Routine(detail::RoutineHandle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    detail::RoutineHandle handle_;
};

namespace detail {
inline Routine RoutinePromise::get_return_object() noexcept { return Routine(RoutineHandle::from_promise(*this)); }
inline ChildAwaiter RoutinePromise::await_transform(Routine&& child) const { return ChildAwaiter{child.Release(), {}}; }
} // namespace detail

} // namespace engine
