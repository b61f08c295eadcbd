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
    PixelSize OutputPixelSize() const;
    Letterbox CanvasLetterbox() const;
    // What has been drawn so far, in output pixels; read before presenting.
    RgbaImage ReadPixels() const;
};

} // namespace Platform
