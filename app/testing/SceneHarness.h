#pragma once
// Drives a headless scene for screen tests: a manual clock stepped frame by frame, taps on nodes
// at their on-screen position, and the back key.

#include <chrono>
#include <string_view>
#include <thread>

#include "Lumo/Clock.h"
#include "Lumo/InputEvents.h"
#include "Lumo/Node.h"
#include "Lumo/Scene.h"

namespace testing_support {

class SceneHarness {
  public:
    SceneHarness() : m_scene(m_clock) {}

    Lumo::Scene& Scene() { return m_scene; }
    Lumo::Node* Root() { return m_scene.Root(); }

    // One frame of 1/60 s with these events.
    void Frame(const Lumo::InputEvents& events = {}) { FrameOf(Lumo::ManualClock::kFrame, events); }
    // One frame of `seconds`, as on a display slower than 60 frames a second.
    void FrameOf(double seconds, const Lumo::InputEvents& events = {}) {
        m_clock.Advance(seconds);
        m_scene.Frame(events);
    }
    // Frames until `seconds` of time have passed.
    void Step(double seconds) {
        const int frames = static_cast<int>(seconds / Lumo::ManualClock::kFrame + 0.5);
        for (int i = 0; i < frames; ++i) Frame();
    }
    // Frames until `done` holds, for work another thread finishes (a search, a download, an SDK's
    // call-back). The bound in real time only turns a hang into a failure: no run comes near it.
    // Returns whether `done` held.
    template <class Done>
    bool FramesUntil(Done done, double maxRealSeconds = kPatienceSeconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxRealSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= until) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // leaves the core to the worker
        }
        return true;
    }
    static constexpr double kPatienceSeconds = 120;

    // Press and release at the centre of `node`, in two frames.
    void Tap(const Lumo::Node& node) { TapAt(CanvasPositionOf(node)); }
    void TapAt(Lumo::Vec2 canvas) {
        Frame({Lumo::InputEvent::Pointer(Lumo::InputEventType::PointerDown, canvas)});
        Frame({Lumo::InputEvent::Pointer(Lumo::InputEventType::PointerUp, canvas)});
    }
    void BackKey() {
        Frame({Lumo::InputEvent::KeyEvent(Lumo::InputEventType::KeyDown, Lumo::Key::Escape)});
        Frame({Lumo::InputEvent::KeyEvent(Lumo::InputEventType::KeyUp, Lumo::Key::Escape)});
    }
    static Lumo::Vec2 CanvasPositionOf(const Lumo::Node& node);

  private:
    Lumo::ManualClock m_clock;
    Lumo::Scene m_scene;
};

}  // namespace testing_support
