#pragma once

#include <vector>

namespace Lumo {

// One key of a curve: the value at a time and the slopes arriving at and leaving it.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// An easing curve: cubic Hermite segments between keys sorted by time. Before the first key it
// holds the first value, after the last key the last value.
class Curve {
  public:
    static Curve Linear();     // 0 -> 1, straight
    static Curve EaseIn();     // t^2
    static Curve EaseOut();    // 2t - t^2
    static Curve EaseInOut();  // smooth start and end (3t^2 - 2t^3)
    // Keys in any order; an empty list is the constant 0.
    static Curve Keyed(std::vector<Keyframe> keys);

    float Evaluate(float t) const;
    const std::vector<Keyframe>& Keys() const { return m_keys; }

  private:
    explicit Curve(std::vector<Keyframe> keys);
    std::vector<Keyframe> m_keys;
};

}  // namespace Lumo
