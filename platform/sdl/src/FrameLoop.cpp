#include "platform/sdl/FrameLoop.h"

#include "platform/sdl/PngCodec.h"

#include <SDL.h>

namespace Platform {

FrameLoop::FrameLoop(DrawTarget& target, Lumo::Scene& scene, NodeRenderer& renderer)
    : m_target(target), m_scene(scene), m_renderer(renderer)
{
}

bool FrameLoop::Step()
{
    const Lumo::InputEvents events = m_input.Poll(PointerMapping::Of(m_target));
    if (m_input.QuitRequested())
        m_bQuit = true;
    if (m_bQuit)
        return false;
    m_scene.Frame(events);
    m_renderer.DrawFrame(*m_scene.Root(), m_target.CanvasLetterbox(), m_background);
    if (!m_screenshotPath.empty()) {
        m_bScreenshotWritten = SavePngFile(m_target.ReadCanvasPixels(), m_screenshotPath);
        m_screenshotPath.clear();
    }
    m_target.Present();
    return !m_bQuit;
}

void FrameLoop::Run()
{
    m_nextFrameTicks = SDL_GetPerformanceCounter();
    while (Step())
        WaitForNextFrame();
}

void FrameLoop::WaitForNextFrame()
{
    if (m_target.PacedByDisplay())
        return;
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    m_nextFrameTicks += static_cast<std::uint64_t>(kFrameSeconds * frequency);
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (now >= m_nextFrameTicks) {
        m_nextFrameTicks = now; // late: start the next frame at once, do not rush to catch up
        return;
    }
    SDL_Delay(static_cast<Uint32>((m_nextFrameTicks - now) * 1000 / frequency));
}

} // namespace Platform
