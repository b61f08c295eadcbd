/*
 * Turns the float canvas into 8-bit texture pixels, undoing the premultiplied alpha and adding a
 * repeatable dither to the colours.
 */
#include "art/Raster.h"

#include <cstdint>

namespace Scenes::Art {
namespace {

// A fixed per-pixel offset in [-0.5, 0.5): ordered like noise, the same on every run.
float DitherAt(int x, int y) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xffff) / 65536.0f - 0.5f;
}

std::uint8_t ToByte(float value, float dither) {
    // Clamping comes before the cast because highlights can exceed 1. A value of 0.5 gives 128
    // plus the dither, so it lands on 127 or 128.
    return static_cast<std::uint8_t>(std::clamp(value * 255 + 0.5f + dither, 0.0f, 255.0f));
}

}  // namespace

Lumo::TexturePtr Canvas::ToTexture() const {
    auto texture = Lumo::Texture::Create(m_width, m_height);
    Lumo::Color32* out = texture->MutableTopDownPixels();
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            const Premultiplied& p = At(x, y);
            const float dither = DitherAt(x, y);
            Lumo::Color32& o = out[std::size_t(y) * m_width + x];
            // Alpha gets no dither, so opaque pixels stay at 255 and empty ones at 0.
            o.a = ToByte(p.a, 0);
            // Leaving here also keeps the division below away from zero alpha.
            if (o.a == 0) {
                o = {};
                continue;
            }
            const float inverse = 1 / p.a;
            // One dither value for the three channels shifts brightness rather than hue.
            o.r = ToByte(p.r * inverse, dither);
            o.g = ToByte(p.g * inverse, dither);
            o.b = ToByte(p.b * inverse, dither);
        }
    texture->MarkChanged();
    return texture;
}

}  // namespace Scenes::Art
