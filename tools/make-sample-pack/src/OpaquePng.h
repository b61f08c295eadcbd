#pragma once

#include "platform/sdl/RgbaImage.h"

#include <cstdint>
#include <vector>

namespace samplepack {

// A PNG without an alpha channel, for pictures that are opaque everywhere:
// a quarter less data for the game to inflate when it loads the pack.
// Empty on failure.
std::vector<std::uint8_t> EncodeOpaquePng(const Platform::RgbaImage& image);

}  // namespace samplepack
