#pragma once

#include "platform/sdl/RgbaImage.h"

#include "Lumo/Texture.h"

#include <cstdint>
#include <span>
#include <string>

namespace Platform {

// PNG bytes or file into a toolkit texture; nullptr for anything that is not
// a readable PNG (see DecodePng).
Lumo::TexturePtr DecodePngTexture(std::span<const std::uint8_t> bytes);
Lumo::TexturePtr LoadPngTexture(const std::string& path);

Lumo::TexturePtr TextureFromImage(const RgbaImage& image);
RgbaImage ImageFromTexture(const Lumo::Texture& texture);

}  // namespace Platform
