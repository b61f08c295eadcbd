#pragma once

#include "Lumo/Clock.h"
#include "Lumo/Routine.h"

#include <memory>
#include <optional>
#include <vector>

namespace Lumo {

class Node;

namespace detail {
// The scheduler's record of one started routine.
struct RoutineTask {
    Scheduler* scheduler = nullptr;
    Routine::Handle root;     // the started routine (owned here)
    Routine::Handle current;  // the innermost routine waiting (root or a routine it awaits)
    std::weak_ptr<Node> owner;
    bool hasOwner = false;
    std::uint64_t ownerDeactivations = 0;
    WaitKind waitKind = WaitKind::Frames;
    double wakeAt = 0;             // time (game or real) to reach, or the frame number
    std::uint64_t armedFrame = 0;  // the frame the wait began in (waits last at least one frame)
    bool finished = false;
    bool animation = false;  // keeps the display's pace while it runs (Scheduler::Animating)

    // The owner is destroyed or has left the active hierarchy since the start.
    bool Orphaned() const;
    bool Over() const { return finished || Orphaned(); }
    ~RoutineTask();
};
}  // namespace detail

// Runs the routines of a scene: started ones run at once up to their first wait, then each frame
// every routine whose wait is over goes on. A routine with an owner node dies, without running
// again, once the owner is destroyed or has left the active hierarchy since the start.
class Scheduler {
  public:
    // How a routine wants frames: only when its waits are over, or every frame while it runs
    // (an animation whose steps must land on the display's frames).
    enum class Pace : std::uint8_t { OnWaits, EveryFrame };

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // `owner` may be null (the routine then lives until it ends or is stopped).
    RoutineHandle Start(Routine routine, Node* owner, Pace pace = Pace::OnWaits);
    // The frame now running (the scene sets it at the start of each frame).
    void SetTime(const FrameTime& time) { m_time = time; }
    // Goes on with the routines whose waits are over; drops finished and orphaned ones.
    void Tick();
    void StopAll();
    void StopOwnedBy(const Node* owner);
    std::size_t RunningCount() const;

    // When the routines need the next frame, for a loop that sleeps in between: the real time
    // (as in FrameTime::realTime) at which the first wait on game or real time is over, none when
    // no routine waits on time (or game time stands still); and whether one waits for frames.
    std::optional<double> NextTimedWake() const;
    bool WaitsForFrames() const;
    // Whether a routine started with Pace::EveryFrame runs.
    bool Animating() const;

    const FrameTime& Time() const { return m_time; }

    // An exception thrown inside a routine ends that routine and is rethrown from Start or Tick.
  private:
    friend struct WaitAwaiter;
    bool Due(const detail::RoutineTask& task) const;
    void Resume(detail::RoutineTask& task);
    static void Arm(detail::RoutineTask& task, WaitKind kind, double amount, const FrameTime& now);

    std::vector<std::shared_ptr<detail::RoutineTask>> m_tasks;
    FrameTime m_time;
};

}  // namespace Lumo
