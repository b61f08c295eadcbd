/*
 * Reports a render target's size and reads its pixels back, either the whole output or just the
 * letterboxed canvas.
 */
#include "platform/sdl/DrawTarget.h"

#include <SDL.h>

#include <cmath>

namespace Platform {

PixelSize DrawTarget::OutputPixelSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(Renderer(), &size.width, &size.height);
    return size;
}

Letterbox DrawTarget::CanvasLetterbox() const {
    const PixelSize size = OutputPixelSize();
    return Letterbox::Fit(size.width, size.height);
}

namespace {

RgbaImage ReadArea(SDL_Renderer* renderer, const SDL_Rect& area) {
    RgbaImage image(area.w, area.h);
    // An empty area and a failed read both give an empty image. The pitch is area.w * 4 because
    // RgbaImage rows carry no padding.
    if (image.Empty() ||
        SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), area.w * 4) != 0)
        return {};
    return image;
}

}  // namespace

RgbaImage DrawTarget::ReadPixels() const {
    const PixelSize size = OutputPixelSize();
    return ReadArea(Renderer(), {0, 0, size.width, size.height});
}

RgbaImage DrawTarget::ReadCanvasPixels() const {
    const Letterbox box = CanvasLetterbox();
    // Both edges are rounded first and then subtracted: edges at 0.4 and 100.6 become 0 and 101, a
    // width of 101, where rounding the width 100.2 itself would lose a column.
    const auto left = static_cast<int>(std::lround(box.ToOutputX(0)));
    const auto top = static_cast<int>(std::lround(box.ToOutputY(0)));
    return ReadArea(Renderer(), {left, top, static_cast<int>(std::lround(box.ToOutputX(kCanvasWidth))) - left,
                                 static_cast<int>(std::lround(box.ToOutputY(kCanvasHeight))) - top});
}

}  // namespace Platform
