#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace Lumo {

class Scheduler;

namespace detail {
struct RoutineTask;
}

// A routine: a C++20 coroutine that reads as straight-line code and waits by co_await:
//
//     Lumo::Routine FadeIn(Lumo::TweenCanvasGroup* tween) {
//         tween->PlayForward(true);
//         co_await Lumo::Wait(0.3);
//     }
//     panel->StartRoutine(FadeIn(tween));
//
// Nothing runs until it is started by Node::StartRoutine or Scheduler::Start; it then runs at once
// up to its first wait. A routine can await another routine (`co_await Sub();`), which runs in it.
//
// Write routines as member or free functions taking their data as parameters (copied into the
// routine). A capturing lambda is only safe while the lambda object itself lives: its captures
// are not copied into the routine.
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(m_handle); }

    // Awaiting a routine from inside another runs it as a part of the caller.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
    };
    Awaiter operator co_await() && { return Awaiter{m_handle}; }

    struct promise_type {
        detail::RoutineTask* task = nullptr;  // the scheduler's record while running
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

  private:
    friend class Scheduler;
    explicit Routine(Handle h) : m_handle(h) {}
    Handle Release() { return std::exchange(m_handle, {}); }
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

// A handle to a started routine. Stop() ends it for good; Finished() once it ended or was stopped.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    bool Finished() const;
    bool Running() const { return !Finished(); }
    void Stop();

  private:
    friend class Scheduler;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineTask> task) : m_task(std::move(task)) {}
    std::weak_ptr<detail::RoutineTask> m_task;
};

// --- waits ----------------------------------------------------------------------------------------
// Each suspends at least until the next frame; they may only be awaited inside a started routine.

enum class WaitKind : std::uint8_t { GameTime, RealTime, Frames };

struct WaitAwaiter {
    WaitKind kind;
    double amount;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits `seconds` of scaled game time: resumes in the first frame whose game time has reached
// the start time + seconds.
inline WaitAwaiter Wait(double seconds) {
    return {WaitKind::GameTime, seconds};
}
// The same in unscaled real time.
inline WaitAwaiter WaitRealtime(double seconds) {
    return {WaitKind::RealTime, seconds};
}
// Resumes in the next frame.
inline WaitAwaiter NextFrame() {
    return {WaitKind::Frames, 1};
}

}  // namespace Lumo
