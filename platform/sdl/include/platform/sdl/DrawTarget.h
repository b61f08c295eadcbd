#pragma once

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/RgbaImage.h"

struct SDL_Renderer;

namespace Platform {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// Something a frame is drawn into: a window or an offscreen surface.
class DrawTarget {
  public:
    virtual ~DrawTarget() = default;
    virtual SDL_Renderer* Renderer() const = 0;
    // Shows the frame drawn; nothing to do for a target in memory.
    virtual void Present() const {}
    // True when Present waits for the display's refresh (vsync), so the loop
    // need not pace itself.
    virtual bool PacedByDisplay() const { return false; }
    // Output pixels per unit of the mouse coordinates SDL reports.
    virtual float PixelsPerPoint() const { return 1; }

    PixelSize OutputPixelSize() const;
    Letterbox CanvasLetterbox() const;
    // What has been drawn so far, in output pixels; read before presenting.
    RgbaImage ReadPixels() const;
    // The same, only the letterboxed canvas without the bars.
    RgbaImage ReadCanvasPixels() const;
};

}  // namespace Platform
