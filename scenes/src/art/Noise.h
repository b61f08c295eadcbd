#pragma once

#include <cstdint>

namespace Scenes::Art {

// Smooth value noise in [0, 1], the same for the same seed on every machine.
class ValueNoise {
  public:
    explicit ValueNoise(std::uint32_t seed) : m_seed(seed) {}

    float At(float x, float y) const;
    // Octaves of At, each at twice the frequency and half the weight.
    float Fractal(float x, float y, int octaves) const;

  private:
    float Lattice(int x, int y) const;

    std::uint32_t m_seed;
};

}  // namespace Scenes::Art
