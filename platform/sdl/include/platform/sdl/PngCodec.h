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

// The sides the header (IHDR) of a PNG names, read from its first kPngHeaderBytes bytes without
// decoding; nothing when they do not start like a PNG.
struct PngSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};
inline constexpr std::size_t kPngHeaderBytes = 24;
std::optional<PngSize> ReadPngSize(std::span<const std::uint8_t> bytes);

// Anything that is not a well-formed PNG of at most kMaxPngSide per side
// gives no image; nothing here throws or aborts on bad input.
std::optional<RgbaImage> DecodePng(std::span<const std::uint8_t> bytes);
std::optional<RgbaImage> LoadPngFile(const std::string& path);

// Empty on failure.
std::vector<std::uint8_t> EncodePng(const RgbaImage& image);
bool SavePngFile(const RgbaImage& image, const std::string& path);

}  // namespace Platform
