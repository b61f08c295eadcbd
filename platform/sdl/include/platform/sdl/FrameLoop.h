#pragma once

#include "platform/sdl/DrawTarget.h"
#include "platform/sdl/InputTranslator.h"
#include "platform/sdl/NodeRenderer.h"

#include "Lumo/Math.h"
#include "Lumo/Scene.h"

#include <string>

namespace Platform {

// The game's one main-thread loop. Each frame: poll SDL's input into the
// toolkit's events, run the scene's frame (input, updates, routines, tweens),
// draw the scene's tree, present. A display with vsync sets the pace;
// otherwise the loop sleeps to 60 frames a second.
class FrameLoop {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    FrameLoop(DrawTarget& target, Lumo::Scene& scene, NodeRenderer& renderer);

    // One frame; false once the user or the system asked the game to end.
    bool Step();
    // Frames until the end is asked for.
    void Run();
    void RequestQuit() { m_bQuit = true; }

    void SetBackground(Lumo::Color colour) { m_background = colour; }
    // The next frame writes its canvas (no bars) to `path` as PNG before presenting.
    void RequestScreenshot(std::string path) { m_screenshotPath = std::move(path); }
    // Whether the last requested screenshot was written.
    bool LastScreenshotWritten() const { return m_bScreenshotWritten; }

private:
    void WaitForNextFrame();

    DrawTarget& m_target;
    Lumo::Scene& m_scene;
    NodeRenderer& m_renderer;
    InputTranslator m_input;
    Lumo::Color m_background{0.12f, 0.1f, 0.09f, 1};
    std::string m_screenshotPath;
    bool m_bScreenshotWritten = false;
    bool m_bQuit = false;
    std::uint64_t m_nextFrameTicks = 0;
};

} // namespace Platform
