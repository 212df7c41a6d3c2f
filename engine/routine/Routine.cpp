/*
 * Moves control between nested routine frames: awaiting a child pushes it on the task's stack and
 * switches to it, and its end pops it and resumes the parent, which rethrows the child's error.
 */
#include "engine/routine/Routine.h"

namespace engine::detail {

void WaitAwaiter::await_suspend(RoutineHandle h) noexcept { Arm(*h.promise().task, std::move(wait)); }

RoutineHandle ChildAwaiter::await_suspend(RoutineHandle p) noexcept {
    parent = p;
    RoutineTask* task = p.promise().task;
    child.promise().task = task;
    task->stack.push_back(child);
    RoutineHandle run = child;
    child = {};  // the task's stack owns it now
    return run;
}

void ChildAwaiter::await_resume() {
    // Without a parent the child was empty and nothing was suspended.
    if (!parent) return;
    std::exception_ptr e = std::exchange(parent.promise().childError, nullptr);
    if (e) std::rethrow_exception(e);
}

ChildAwaiter::~ChildAwaiter() {
    // A nested routine that never ran (the awaiting frame was destroyed first).
    if (child) child.destroy();
}

std::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(RoutineHandle h) noexcept {
    RoutinePromise& self = h.promise();
    // Destroying the frame also destroys the promise and this awaiter, so the task and the error
    // are copied out first.
    RoutineTask* task = self.task;
    std::exception_ptr error = self.error;
    task->stack.pop_back();
    h.destroy();
    if (task->stack.empty()) {
        task->error = error;
        return std::noop_coroutine();
    }
    RoutineHandle parent = task->stack.back();
    parent.promise().childError = error;
    return parent;
}

} // namespace engine::detail
