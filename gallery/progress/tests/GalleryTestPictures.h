#pragma once

#include "Lumo/Texture.h"

namespace gallery_test {

inline constexpr Lumo::Color32 kCoverColour{40, 90, 160, 255};

// A solid opaque texture, the size of a character picture unless told otherwise.
inline Lumo::TexturePtr Solid(Lumo::Color32 colour, int side = 1280) {
    auto texture = Lumo::Texture::Create(side, side);
    texture->Fill(colour);
    return texture;
}

}  // namespace gallery_test
