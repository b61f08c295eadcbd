/*
 * Builds repeatable noise by hashing integer lattice points with the seed, blending the four
 * around a position, and summing octaves of that.
 */
#include "art/Noise.h"

#include <cmath>

namespace Scenes::Art {

float ValueNoise::Lattice(int x, int y) const {
    // Unsigned arithmetic lets negative coordinates and large products wrap with a defined result.
    std::uint32_t h = m_seed ^ (static_cast<std::uint32_t>(x) * 0x27d4eb2du) ^
                      (static_cast<std::uint32_t>(y) * 0x165667b1u);
    h ^= h >> 15;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    // A float holds 24 bits exactly, so both 0 and 1 can be reached.
    return (h & 0xffffff) / float(0xffffff);
}

float ValueNoise::At(float x, float y) const {
    // Floor, not truncation, keeps cells continuous below zero: -0.25 gives cell -1 and fraction
    // 0.75.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float tx = x - fx;
    const float ty = y - fy;
    // This weight is flat at both ends, so no crease shows where cells meet.
    const float sx = tx * tx * (3 - 2 * tx);
    const float sy = ty * ty * (3 - 2 * ty);
    const float top = Lattice(ix, iy) + (Lattice(ix + 1, iy) - Lattice(ix, iy)) * sx;
    const float bottom = Lattice(ix, iy + 1) + (Lattice(ix + 1, iy + 1) - Lattice(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

float ValueNoise::Fractal(float x, float y, int octaves) const {
    float sum = 0;
    float weight = 0.5f;
    float total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += At(x, y) * weight;
        total += weight;
        x = x * 2 + 17.3f;
        y = y * 2 + 5.1f;
        weight *= 0.5f;
    }
    // Dividing by the weights used keeps the result in [0, 1]; octaves must be at least 1, or
    // total stays 0.
    return sum / total;
}

}  // namespace Scenes::Art
