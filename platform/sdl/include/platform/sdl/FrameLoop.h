#pragma once

#include "platform/sdl/DrawTarget.h"
#include "platform/sdl/InputTranslator.h"
#include "platform/sdl/NodeRenderer.h"

#include "Lumo/FramePlanner.h"
#include "Lumo/Math.h"
#include "Lumo/Scene.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Platform {

// The game's one main-thread loop. Each frame: poll SDL's input into the
// toolkit's events, run the scene's frame (input, updates, routines, tweens),
// and draw and present the scene's tree if its picture changed. In between it
// sleeps until the next event or the time the scene needs its next frame
// (Lumo::FramePlanner): 60 frames a second while anything moves, the exact
// time of a routine's wait, or no frame at all while nothing happens.
class FrameLoop {
  public:
    static constexpr double kFrameSeconds = Lumo::FramePlanner::kFrameSeconds;

    FrameLoop(DrawTarget& target, Lumo::Scene& scene, NodeRenderer& renderer);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // One frame; false once the user or the system asked the game to end.
    bool Step();
    // Frames until the end is asked for.
    void Run();
    // Frames until the scene's clock reaches `clockTime` (waking then even if nothing happens);
    // false when the end was asked for first.
    bool RunUntil(double clockTime);
    void RequestQuit() { m_bQuit = true; }

    // Called on the main thread with the path of each file dropped on the window, before the
    // frame that follows the drop.
    void SetFileDropHandler(std::function<void(const std::string&)> handler) {
        m_onFileDrop = std::move(handler);
    }

    void SetBackground(Lumo::Color colour);
    // The next frame writes its canvas (no bars) to `path` as PNG before presenting.
    void RequestScreenshot(std::string path);
    // Whether the last requested screenshot was written.
    bool LastScreenshotWritten() const { return m_bScreenshotWritten; }
    // Frames drawn and presented so far.
    std::uint64_t PresentedFrames() const { return m_presented; }

  private:
    // Sleeps until the next frame is due, an event comes or `deadline` (clock time) is reached.
    void WaitForNextFrame(std::optional<double> deadline = std::nullopt);
    void Draw();

    DrawTarget& m_target;
    Lumo::Scene& m_scene;
    NodeRenderer& m_renderer;
    Lumo::FramePlanner m_planner;
    Lumo::FramePlan m_plan;
    InputTranslator m_input;
    std::function<void(const std::string&)> m_onFileDrop;
    Lumo::Color m_background{0.12f, 0.1f, 0.09f, 1};
    std::string m_screenshotPath;
    bool m_bScreenshotWritten = false;
    bool m_bQuit = false;
    std::uint64_t m_presented = 0;
};

}  // namespace Platform
