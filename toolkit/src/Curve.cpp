/*
 * Evaluates keyframed curves with cubic Hermite interpolation and holds the end values outside the
 * key range. The constructor sorts the keys by time, which the binary search in Evaluate relies
 * on.
 */
#include "Lumo/Curve.h"

#include <algorithm>

namespace Lumo {

Curve::Curve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Curve Curve::Linear() {
    return Curve({{0, 0, 1, 1}, {1, 1, 1, 1}});
}
Curve Curve::EaseIn() {
    return Curve({{0, 0, 0, 0}, {1, 1, 2, 2}});
}
Curve Curve::EaseOut() {
    return Curve({{0, 0, 2, 2}, {1, 1, 0, 0}});
}
Curve Curve::EaseInOut() {
    return Curve({{0, 0, 0, 0}, {1, 1, 0, 0}});
}
Curve Curve::Keyed(std::vector<Keyframe> keys) {
    return Curve(std::move(keys));
}

float Curve::Evaluate(float t) const {
    if (m_keys.empty()) return 0;
    if (t <= m_keys.front().time) return m_keys.front().value;
    if (t >= m_keys.back().time) return m_keys.back().value;
    auto next = std::upper_bound(m_keys.begin(), m_keys.end(), t,
                                 [](float time, const Keyframe& k) { return time < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // Positive even when keys share a time, because b.time is greater than t and a.time is not.
    const float span = b.time - a.time;
    const float s = (t - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so span scales them to the segment. EaseIn at 0.5
    // gives 0.5 * 1 - 0.125 * 2 = 0.25.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace Lumo
