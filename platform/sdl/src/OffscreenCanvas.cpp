/*
 * Sets up a software SDL renderer that draws into a 32-bit RGBA surface in memory instead of a
 * window.
 */
#include "platform/sdl/OffscreenCanvas.h"

#include "platform/sdl/SdlError.h"

#include <SDL.h>

namespace Platform {

OffscreenCanvas::OffscreenCanvas(int width, int height)
    : m_surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
    if (!m_surface) throw PlatformError(SdlFailure("SDL_CreateRGBSurfaceWithFormat"));
    m_renderer = SDL_CreateSoftwareRenderer(m_surface.get());
    if (m_renderer == nullptr) throw PlatformError(SdlFailure("SDL_CreateSoftwareRenderer"));
}

OffscreenCanvas::~OffscreenCanvas() {
    // The renderer draws into m_surface, so it must go first; the member surface is released after
    // this body.
    SDL_DestroyRenderer(m_renderer);
}

}  // namespace Platform
