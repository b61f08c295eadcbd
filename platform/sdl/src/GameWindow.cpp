#include "platform/sdl/GameWindow.h"

#include "platform/sdl/SdlError.h"

#include <SDL.h>

namespace Platform {
namespace {

SDL_Renderer* CreateRenderer(SDL_Window* window, const WindowOptions& options) {
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (!options.forceSoftware)
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync))
            return renderer;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

GameWindow::GameWindow(const WindowOptions& options) {
    m_window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (m_window == nullptr) throw PlatformError(SdlFailure("SDL_CreateWindow"));
    m_renderer = CreateRenderer(m_window, options);
    if (m_renderer == nullptr) {
        SDL_DestroyWindow(m_window);
        throw PlatformError(SdlFailure("SDL_CreateRenderer"));
    }
    // What SDL actually made, which on a machine without a GPU may be software
    // even when acceleration was asked for.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m_renderer, &info) == 0) {
        m_bAccelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        // Only a GPU swap is trusted to wait for the display; software
        // presenting may claim vsync and return at once.
        m_bVsync = m_bAccelerated && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        m_rendererName = info.name;
    }
}

GameWindow::~GameWindow() {
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
}

unsigned GameWindow::WindowId() const {
    return SDL_GetWindowID(m_window);
}

float GameWindow::PixelsPerPoint() const {
    int points = 0;
    SDL_GetWindowSize(m_window, &points, nullptr);
    const PixelSize pixels = OutputPixelSize();
    return points > 0 && pixels.width > 0 ? static_cast<float>(pixels.width) / points : 1.0f;
}

PixelSize GameWindow::DisplayPixelSize() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(m_window);
    if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) != 0) return OutputPixelSize();
    return {mode.w, mode.h};
}

void GameWindow::Present() const {
    SDL_RenderPresent(m_renderer);
}

}  // namespace Platform
