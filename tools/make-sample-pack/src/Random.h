#pragma once

#include <cstdint>

namespace samplepack {

// A small deterministic generator, so that every build draws the same pictures.
class Random {
  public:
    explicit Random(std::uint32_t seed) : m_state(seed * 2654435761u + 1u) {}

    float Next() {  // in [0, 1)
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<float>(m_state >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float low, float high) { return low + (high - low) * Next(); }

  private:
    std::uint32_t m_state;
};

}  // namespace samplepack
