/*
 * Copies SDL surfaces into RGBA images, and wraps images as surfaces without copying.
 */
#include "platform/sdl/SdlSurface.h"

#include <cstring>

namespace Platform {

RgbaImage ImageFromSurface(SDL_Surface* surface) {
    // Converting first fixes the byte order and pixel size that the row copy relies on.
    SurfacePtr converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return {};
    RgbaImage image(converted->w, converted->h);
    const auto* source = static_cast<const std::uint8_t*>(converted->pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    // Rows are copied singly because the surface pitch may be larger than width * 4.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.At(0, y), source + static_cast<std::size_t>(y) * converted->pitch, rowBytes);
    return image;
}

// The surface borrows the image's pixels, so the image must outlive it.
SurfacePtr SurfaceViewOf(const RgbaImage& image) {
    // SDL takes a mutable pointer but only reads through this surface.
    auto* pixels = const_cast<std::uint8_t*>(image.pixels.data());
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32,
                                                         image.width * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace Platform
