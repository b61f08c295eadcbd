#pragma once

#include "platform/sdl/DrawTarget.h"
#include "platform/sdl/SdlSurface.h"

namespace Platform {

// A frame drawn by SDL's software renderer into memory, with no window:
// headless runs, screenshots and benchmarks.
class OffscreenCanvas : public DrawTarget {
  public:
    explicit OffscreenCanvas(int width = kCanvasWidth, int height = kCanvasHeight);
    ~OffscreenCanvas() override;
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    SDL_Renderer* Renderer() const override { return m_renderer; }

  private:
    SurfacePtr m_surface;
    SDL_Renderer* m_renderer = nullptr;
};

}  // namespace Platform
