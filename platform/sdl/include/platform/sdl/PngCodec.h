#pragma once

#include "platform/sdl/RgbaImage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform {

// Larger sides are refused before decoding, so a forged header cannot ask
// for gigabytes; the game's largest pictures are 1280 pixels square.
inline constexpr int kMaxPngSide = 4096;

// Anything that is not a well-formed PNG of at most kMaxPngSide per side
// gives no image; nothing here throws or aborts on bad input.
std::optional<RgbaImage> DecodePng(std::span<const std::uint8_t> bytes);
std::optional<RgbaImage> LoadPngFile(const std::string& path);

// Empty on failure.
std::vector<std::uint8_t> EncodePng(const RgbaImage& image);
bool SavePngFile(const RgbaImage& image, const std::string& path);

}  // namespace Platform
