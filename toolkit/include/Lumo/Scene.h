#pragma once

#include "Lumo/Clock.h"
#include "Lumo/Gestures.h"
#include "Lumo/InputDispatcher.h"
#include "Lumo/InputEvents.h"
#include "Lumo/InputState.h"
#include "Lumo/Math.h"
#include "Lumo/Scheduler.h"
#include "Lumo/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace Lumo {

class Node;
class Collider;

// One scene: a root node (at the canvas centre, Canvas.h), its frame loop, its routines and its
// input. The platform loop calls Frame once per frame, then draws Root().
class Scene {
  public:
    explicit Scene(Clock& clock);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Node* Root() const { return m_root.get(); }

    // One frame, in this order: sample the clock; run the work posted by RunOnMainThread; turn `events` into
    // the input state, delivering taps, drags and gestures to their handlers; wake new components and run
    // OnUpdate of every active component (tweens included) in tree order; go on with the routines whose waits
    // are over; free the nodes destroyed during the frame.
    void Frame(std::span<const InputEvent> events = {});

    const FrameTime& Time() const { return m_time; }
    double TimeScale() const { return m_timeScale; }
    void SetTimeScale(double scale) { m_timeScale = scale; }

    const InputState& Input() const { return m_dispatcher.State(); }
    InputDispatcher& Dispatcher() { return m_dispatcher; }
    GestureEvents& Gestures() { return m_dispatcher.Gestures(); }
    Scheduler& Routines() { return m_scheduler; }

    // Raised each frame right after the input state is known, before any update runs.
    Signal<const InputState&> onInputReady;

    // Topmost hittable collider at a world point (Collider.h), or nullptr.
    Collider* Raycast(Vec2 world) const;

    // May be called from any thread: runs `work` on the main thread at the start of the next frame.
    void RunOnMainThread(std::function<void()> work);
    // Called (on the posting thread) each time work is posted, so that a sleeping loop wakes up.
    void SetWakeHandler(std::function<void()> wake);

    // --- for a loop that sleeps while nothing happens ----------------------------------------------
    // Asks for the next frame at the normal pace although nothing may change on screen (a running
    // tween, a download polled each frame). Holds for the frame it is called in.
    void RequestFrame() { m_frameRequested = true; }
    // Something whose effect may show only in a later frame changed: a node shown, hidden, added
    // or destroyed, a component added, enabled or disabled (new components wake in the next frame).
    void MarkChanged() { ++m_changes; }
    // After a frame: whether the next one should follow at the normal pace (frames were asked
    // for, the tree changed, posted work ran or waits, a routine waits for frames or an animation
    // runs: Node::StartAnimation).
    bool NeedsNextFrame();
    // The clock time at which the first routine waiting on time goes on; none when none waits.
    std::optional<double> NextRoutineWake() const;
    // The clock time the last frame sampled, and the clock's time now.
    double FrameClockTime() const { return m_startRealTime + m_time.realTime; }
    double ClockNow() const { return m_clock.Now(); }

    // A routine that belongs to no node (lives until it ends or is stopped).
    RoutineHandle StartRoutine(Routine routine) { return m_scheduler.Start(std::move(routine), nullptr); }

  private:
    friend class Node;
    void KeepUntilFrameEnd(std::shared_ptr<Node> node) { m_graveyard.push_back(std::move(node)); }
    void UpdateComponents();
    void RunPostedWork();

    Clock& m_clock;
    double m_startRealTime;
    double m_timeScale = 1;
    FrameTime m_time;
    std::shared_ptr<Node> m_root;
    InputDispatcher m_dispatcher;
    Scheduler m_scheduler;
    std::vector<std::shared_ptr<Node>> m_graveyard;
    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
    std::function<void()> m_wake;
    bool m_frameRequested = false;
    bool m_ranPostedWork = false;
    std::uint64_t m_changes = 0;
    std::uint64_t m_changesAtFrameStart = 0;
};

}  // namespace Lumo
