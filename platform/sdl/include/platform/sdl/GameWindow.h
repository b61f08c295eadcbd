#pragma once

#include "platform/sdl/DrawTarget.h"

#include <string>

struct SDL_Window;

namespace Platform {

struct WindowOptions {
    std::string title = "囲碁";
    int width = 540;  // window points; the canvas is letterboxed into them
    int height = 960;
    bool forceSoftware = false;
    bool vsync = true;
};

// The game's one window and its renderer: accelerated with vsync where the
// system has it, SDL's software renderer otherwise; high-DPI aware, so the
// output may have more pixels than the window has points.
class GameWindow : public DrawTarget {
  public:
    explicit GameWindow(const WindowOptions& options = {});
    ~GameWindow() override;
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* Handle() const { return m_window; }
    SDL_Renderer* Renderer() const override { return m_renderer; }
    bool IsAccelerated() const { return m_bAccelerated; }
    const std::string& RendererName() const { return m_rendererName; }
    unsigned WindowId() const;

    // Output pixels per window point (2 on a Retina-style display).
    float PixelsPerPoint() const override;
    // The physical display the window is on, in pixels.
    PixelSize DisplayPixelSize() const;

    void Present() const override;
    bool PacedByDisplay() const override { return m_bVsync; }

  private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    bool m_bAccelerated = false;
    bool m_bVsync = false;
    std::string m_rendererName;
};

}  // namespace Platform
