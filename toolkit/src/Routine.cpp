/*
 * Links nested coroutines to each other and to the scheduler task that runs them. Awaiting a child
 * makes it the task's current handle, finishing hands control back to the parent, and a wait arms
 * the task.
 */
#include "Lumo/Routine.h"

#include "Lumo/Scheduler.h"

#include <stdexcept>

namespace Lumo {

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    auto& promise = child.promise();
    promise.parent = parent;
    promise.task = parent.promise().task;
    if (promise.task) promise.task->current = child;
    return child;
}

void Routine::Awaiter::await_resume() {
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
    auto& promise = self.promise();
    if (promise.parent) {
        // The task must point at the parent again before it runs, because the scheduler resumes
        // whatever current holds.
        if (promise.task) promise.task->current = promise.parent;
        return promise.parent;
    }
    if (promise.task) promise.task->finished = true;
    // With no parent left, control returns to the caller of resume().
    return std::noop_coroutine();
}

void WaitAwaiter::await_suspend(Routine::Handle h) const {
    detail::RoutineTask* task = h.promise().task;
    if (!task) throw std::logic_error("a routine waited before it was started");
    Scheduler::Arm(*task, kind, amount, task->scheduler->Time());
}

bool RoutineHandle::Finished() const {
    auto task = m_task.lock();
    // An expired task counts as finished.
    return !task || task->Over();
}

void RoutineHandle::Stop() {
    // Only marks the task; the scheduler's next Tick removes it.
    if (auto task = m_task.lock()) task->finished = true;
}

}  // namespace Lumo
