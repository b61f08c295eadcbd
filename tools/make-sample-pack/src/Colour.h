/*
 * Provides the straight-alpha colour value used by the painters, with blending helpers that return
 * new colours and leave their arguments alone.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace samplepack {

// Straight (not premultiplied) colour, components 0..1.
struct Colour {
    float r = 0, g = 0, b = 0, a = 1;

    // Bits above the low 24 are ignored: 0xff8000 gives r 1, g 128/255 (about 0.5) and b 0.
    static Colour Hex(std::uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline Colour Mix(Colour a, Colour b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// White borrows c's alpha, so mixing leaves the transparency unchanged.
inline Colour Lighter(Colour c, float t) {
    return Mix(c, Colour{1, 1, 1, c.a}, t);
}
inline Colour Darker(Colour c, float t) {
    return Mix(c, Colour{0, 0, 0, c.a}, t);
}

}  // namespace samplepack
