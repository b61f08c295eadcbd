/*
 * Feeds fuzzer input to DecodePng and traps if a decoded image does not hold exactly width *
 * height * 4 bytes.
 */
#include "platform/sdl/PngCodec.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<Platform::RgbaImage> image = Platform::DecodePng({data, size});
    if (image && image->pixels.size() != static_cast<std::size_t>(image->width) * image->height * 4)
        __builtin_trap();
    return 0;
}
