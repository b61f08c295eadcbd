#pragma once

#include "platform/sdl/RgbaImage.h"

#include <SDL_surface.h>

#include <memory>

namespace Platform {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A copy of any surface's pixels as straight RGBA.
RgbaImage ImageFromSurface(SDL_Surface* surface);

// An RGBA32 surface over the image's own pixels (no copy): valid while the image is.
SurfacePtr SurfaceViewOf(const RgbaImage& image);

}  // namespace Platform
