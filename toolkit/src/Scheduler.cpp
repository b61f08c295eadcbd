/*
 * Runs coroutines as tasks on game time, real time or frame counts. Start runs a routine up to its
 * first wait, the wait calls Arm to record when to wake, and Tick resumes the tasks that are due.
 * Stopping only sets the finished flag; Tick then drops marked tasks from the list, which frees
 * their coroutine frames. SetTime has to come before Tick, as Due compares against the stored
 * time.
 */
#include "Lumo/Scheduler.h"

#include "Lumo/Node.h"

#include <algorithm>

namespace Lumo {

namespace {
// Frame times are sums of steps and delays are often floats (0.2f); a wait that is due "exactly
// now" must not slip a frame. 10 microseconds is far below a frame.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

detail::RoutineTask::~RoutineTask() {
    if (root) root.destroy();
}

Scheduler::~Scheduler() {
    m_tasks.clear();
}

RoutineHandle Scheduler::Start(Routine routine, Node* owner, Pace pace) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    auto task = std::make_shared<detail::RoutineTask>();
    task->scheduler = this;
    task->root = handle;
    task->current = handle;
    task->animation = pace == Pace::EveryFrame;
    // Has to be set before Resume, because a wait throws when its promise has no task.
    handle.promise().task = task.get();
    if (owner) {
        task->hasOwner = true;
        task->owner = owner->weak_from_this();
        task->ownerDeactivations = owner->DeactivationCount();
        // The task never enters the list, so it is freed on return and the handle reports it as
        // finished.
        if (task->Orphaned()) return RoutineHandle(task);  // dies here: never runs
    }
    // Listed before the first run, so a routine that throws at once is still removed by the next
    // Tick.
    m_tasks.push_back(task);
    Resume(*task);
    return RoutineHandle(task);
}

bool detail::RoutineTask::Orphaned() const {
    if (!hasOwner) return false;
    auto node = owner.lock();
    // The count catches a node that was switched off and on again between two checks, which would
    // look active here.
    return !node || node->IsDestroyed() || !node->ActiveInHierarchy() ||
           node->DeactivationCount() != ownerDeactivations;
}

// Turns a relative wait into an absolute time on its own clock: 0.5 seconds at game time 2 wakes
// at 2.5, and 3 frames at frame 10 wake at frame 13.
void Scheduler::Arm(detail::RoutineTask& task, WaitKind kind, double amount, const FrameTime& now) {
    task.waitKind = kind;
    task.armedFrame = now.frameCount;
    switch (kind) {
        case WaitKind::GameTime:
            task.wakeAt = now.time + amount;
            break;
        case WaitKind::RealTime:
            task.wakeAt = now.realTime + amount;
            break;
        case WaitKind::Frames:
            task.wakeAt = static_cast<double>(now.frameCount) + amount;
            break;
    }
}

bool Scheduler::Due(const detail::RoutineTask& task) const {
    // A wait never ends in the frame that armed it, so even a zero delay lasts until the next
    // frame.
    if (m_time.frameCount <= task.armedFrame) return false;
    switch (task.waitKind) {
        case WaitKind::GameTime:
            return m_time.time + kTimeTolerance >= task.wakeAt;
        case WaitKind::RealTime:
            return m_time.realTime + kTimeTolerance >= task.wakeAt;
        case WaitKind::Frames:
            return static_cast<double>(m_time.frameCount) >= task.wakeAt;
    }
    return true;
}

void Scheduler::Resume(detail::RoutineTask& task) {
    task.current.resume();
    // The resumed handle may be a nested child; only the end of the root ends the task.
    if (!task.root.done()) return;
    task.finished = true;
    if (auto error = task.root.promise().error) {
        // Cleared so that the error is reported once.
        task.root.promise().error = nullptr;
        std::rethrow_exception(error);
    }
}

void Scheduler::Tick() {
    std::exception_ptr firstError;
    const std::size_t count = m_tasks.size();  // routines started during the tick go on next frame
    // An index survives the list growing when a resumed routine starts another one, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        // This copy keeps the task valid while the list reallocates.
        auto task = m_tasks[i];
        if (task->Over()) {
            task->finished = true;
            continue;
        }
        if (!Due(*task)) continue;
        try {
            Resume(*task);
        } catch (...) {
            // One failing routine does not hold up the rest; the first error is rethrown after the
            // finished tasks are removed.
            if (!firstError) firstError = std::current_exception();
        }
    }
    std::erase_if(m_tasks, [](const auto& task) { return task->finished; });
    if (firstError) std::rethrow_exception(firstError);
}

void Scheduler::StopAll() {
    for (auto& task : m_tasks) task->finished = true;
}

void Scheduler::StopOwnedBy(const Node* owner) {
    for (auto& task : m_tasks)
        if (task->hasOwner && task->owner.lock().get() == owner) task->finished = true;
}

// Gives the earliest wake in real time. Game waits are converted: at real time 10 and game time 4,
// a wake at game time 5 with scale 0.5 falls at 12. At scale 0 game waits are left out, as they
// cannot come due.
std::optional<double> Scheduler::NextTimedWake() const {
    std::optional<double> first;
    for (const auto& task : m_tasks) {
        if (task->Over()) continue;
        std::optional<double> at;
        if (task->waitKind == WaitKind::RealTime)
            at = task->wakeAt;
        else if (task->waitKind == WaitKind::GameTime && m_time.timeScale > 0)
            at = m_time.realTime + (task->wakeAt - m_time.time) / m_time.timeScale;
        if (at && (!first || *at < *first)) first = at;
    }
    return first;
}

bool Scheduler::WaitsForFrames() const {
    return std::any_of(m_tasks.begin(), m_tasks.end(),
                       [](const auto& task) { return !task->Over() && task->waitKind == WaitKind::Frames; });
}

bool Scheduler::Animating() const {
    return std::any_of(m_tasks.begin(), m_tasks.end(),
                       [](const auto& task) { return !task->Over() && task->animation; });
}

std::size_t Scheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_tasks.begin(), m_tasks.end(), [](const auto& task) { return !task->Over(); }));
}

}  // namespace Lumo
