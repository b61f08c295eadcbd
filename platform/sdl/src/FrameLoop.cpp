/*
 * Runs the scene frame by frame and sleeps in between, drawing only when the planner asks for it.
 * Step polls input, advances the scene, stores the planner's answer in m_plan and draws if needed;
 * WaitForNextFrame then reads m_plan to decide how long to sleep. Input, or a wake event pushed by
 * the scene, ends the sleep early.
 */
#include "platform/sdl/FrameLoop.h"

#include "platform/sdl/PngCodec.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

// An event of no meaning of its own: it wakes the loop when other threads post work.
Uint32 WakeEventType() {
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

}  // namespace

FrameLoop::FrameLoop(DrawTarget& target, Lumo::Scene& scene, NodeRenderer& renderer)
    : m_target(target), m_scene(scene), m_renderer(renderer), m_planner(scene, renderer.Sprites()) {
    const Uint32 wakeType = WakeEventType();
    // The handler captures only the event type, by value, so it touches no loop state when called
    // from another thread; SDL_PushEvent may be called from any thread.
    m_scene.SetWakeHandler([wakeType] {
        SDL_Event wake{};
        wake.type = wakeType;
        SDL_PushEvent(&wake);
    });
}

FrameLoop::~FrameLoop() {
    // The scene is only referenced and can outlive the loop, so the handler is taken back.
    m_scene.SetWakeHandler({});
}

bool FrameLoop::Step() {
    const Lumo::InputEvents events = m_input.Poll(PointerMapping::Of(m_target));
    if (m_input.QuitRequested()) m_bQuit = true;
    if (m_bQuit) return false;
    if (m_input.TakeRedrawRequest()) m_planner.Invalidate();
    const std::vector<std::string> dropped = m_input.TakeDroppedFiles();
    for (const std::string& path : dropped)
        if (m_onFileDrop) m_onFileDrop(path);
    m_scene.Frame(events);
    // Dropped files count as activity just as input events do, although they never appear in
    // `events`.
    m_plan = m_planner.AfterFrame(!events.empty() || !dropped.empty());
    if (m_plan.draw) Draw();
    return !m_bQuit;
}

void FrameLoop::Draw() {
    m_renderer.DrawFrame(*m_scene.Root(), m_target.CanvasLetterbox(), m_background);
    if (!m_screenshotPath.empty()) {
        // The pixels are read before Present, since the back buffer's content is undefined
        // afterwards. The path is cleared even if saving fails, so each request gets one attempt.
        m_bScreenshotWritten = SavePngFile(m_target.ReadCanvasPixels(), m_screenshotPath);
        m_screenshotPath.clear();
    }
    m_target.Present();
    ++m_presented;
}

void FrameLoop::Run() {
    while (Step()) WaitForNextFrame();
}

bool FrameLoop::RunUntil(double clockTime) {
    // A clock already at or past the target returns true without a step; false means the loop was
    // told to quit.
    while (m_scene.ClockNow() < clockTime) {
        if (!Step()) return false;
        WaitForNextFrame(clockTime);
    }
    return true;
}

void FrameLoop::SetBackground(Lumo::Color colour) {
    m_background = colour;
    m_planner.Invalidate();
}

void FrameLoop::RequestScreenshot(std::string path) {
    m_screenshotPath = std::move(path);
    // Without this a scene at rest might not draw, and the screenshot would wait for the next
    // change.
    m_planner.Invalidate();
}

void FrameLoop::WaitForNextFrame(std::optional<double> deadline) {
    std::optional<double> until = m_plan.wakeAt;
    // The earlier time wins: a wake at 5.0 and a deadline of 4.2 give 4.2.
    if (deadline) until = until ? std::min(*until, *deadline) : *deadline;
    if (!until) {
        // With nullptr the event stays in the queue, so the next Poll still receives it.
        SDL_WaitEvent(nullptr);
        return;
    }
    const double seconds = *until - m_scene.ClockNow();
    if (seconds <= 0) return;
    // Whole milliseconds, rounded up: waking a little late is on time, waking early is a wasted frame.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
}

}  // namespace Platform
