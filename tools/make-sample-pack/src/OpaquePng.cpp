/*
 * Encodes an image as a 24-bit PNG in memory by converting it to RGB with SDL and saving it into a
 * preallocated buffer. Alpha is dropped, not blended, so the input should be opaque.
 */
#include "OpaquePng.h"

#include "platform/sdl/SdlSurface.h"

#include <SDL.h>
#include <SDL_image.h>

namespace samplepack {

std::vector<std::uint8_t> EncodeOpaquePng(const Platform::RgbaImage& image) {
    const Platform::SurfacePtr rgba = Platform::SurfaceViewOf(image);
    const Platform::SurfacePtr rgb(rgba ? SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGB24, 0)
                                        : nullptr);
    // Catches a failed view as well as a failed conversion.
    if (!rgb) {
        return {};
    }
    // Deflate never grows the filtered rows by more than a few bytes per block.
    std::vector<std::uint8_t> out(static_cast<size_t>(image.width) * image.height * 3 + image.height + 65536);
    // SDL writes straight into out and cannot grow it, so out must not be resized until the sink
    // is closed.
    SDL_RWops* sink = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    if (sink == nullptr) {
        return {};
    }
    // The 0 keeps the sink open after saving, so its position can still be read as the PNG's
    // length.
    const bool saved = IMG_SavePNG_RW(rgb.get(), sink, 0) == 0;
    const Sint64 size = SDL_RWtell(sink);
    SDL_RWclose(sink);
    if (!saved || size <= 0) {
        return {};
    }
    out.resize(static_cast<size_t>(size));
    return out;
}

}  // namespace samplepack
