#include "platform/sdl/DrawTarget.h"

#include <SDL.h>

namespace Platform {

PixelSize DrawTarget::OutputPixelSize() const
{
    PixelSize size;
    SDL_GetRendererOutputSize(Renderer(), &size.width, &size.height);
    return size;
}

Letterbox DrawTarget::CanvasLetterbox() const
{
    const PixelSize size = OutputPixelSize();
    return Letterbox::Fit(size.width, size.height);
}

RgbaImage DrawTarget::ReadPixels() const
{
    const PixelSize size = OutputPixelSize();
    RgbaImage image(size.width, size.height);
    if (image.Empty() ||
        SDL_RenderReadPixels(Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), size.width * 4) != 0)
        return {};
    return image;
}

} // namespace Platform
