#pragma once

#include <algorithm>
#include <cmath>

namespace samplepack {

struct Vec2 {
    float x = 0, y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float s) {
    return {a.x * s, a.y * s};
}
inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Length(Vec2 a) {
    return std::sqrt(Dot(a, a));
}

// Rotates p by -angle around c: the point as seen in a frame turned by angle.
inline Vec2 IntoFrame(Vec2 p, Vec2 c, float angle) {
    const Vec2 d = p - c;
    const float s = std::sin(angle), k = std::cos(angle);
    return {d.x * k + d.y * s, -d.x * s + d.y * k};
}

// Axis-aligned area in scene units, where a shape may paint.
struct Box {
    float x0, y0, x1, y1;
    static Box Around(Vec2 c, float rx, float ry) { return {c.x - rx, c.y - ry, c.x + rx, c.y + ry}; }
    Box Grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};

// Signed distances (negative inside) in scene units.
namespace sdf {

inline float Circle(Vec2 p, Vec2 c, float r) {
    return Length(p - c) - r;
}

// A close approximation of the distance to an ellipse, exact enough near its edge.
inline float Ellipse(Vec2 p, Vec2 c, float rx, float ry) {
    const Vec2 d = p - c;
    const float k0 = Length({d.x / rx, d.y / ry});
    const float k1 = Length({d.x / (rx * rx), d.y / (ry * ry)});
    return k1 == 0 ? -std::min(rx, ry) : k0 * (k0 - 1.0f) / k1;
}

inline float RotatedEllipse(Vec2 p, Vec2 c, float rx, float ry, float angle) {
    return Ellipse(IntoFrame(p, c, angle), {0, 0}, rx, ry);
}

inline float RoundBox(Vec2 p, Vec2 c, float halfW, float halfH, float radius) {
    const float qx = std::abs(p.x - c.x) - halfW + radius;
    const float qy = std::abs(p.y - c.y) - halfH + radius;
    return Length({std::max(qx, 0.0f), std::max(qy, 0.0f)}) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// A capsule: the segment a-b thickened by r.
inline float Segment(Vec2 p, Vec2 a, Vec2 b, float r) {
    const Vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
    return Length(pa - ba * h) - r;
}

// A ring of radius r and half thickness w.
inline float Ring(Vec2 p, Vec2 c, float r, float w) {
    return std::abs(Length(p - c) - r) - w;
}

// A triangle with corners a, b, c.
inline float Triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 e0 = b - a, e1 = c - b, e2 = a - c;
    const Vec2 v0 = p - a, v1 = p - b, v2 = p - c;
    const Vec2 q0 = v0 - e0 * std::clamp(Dot(v0, e0) / Dot(e0, e0), 0.0f, 1.0f);
    const Vec2 q1 = v1 - e1 * std::clamp(Dot(v1, e1) / Dot(e1, e1), 0.0f, 1.0f);
    const Vec2 q2 = v2 - e2 * std::clamp(Dot(v2, e2) / Dot(e2, e2), 0.0f, 1.0f);
    const float s = e0.x * e2.y - e0.y * e2.x > 0 ? 1.0f : -1.0f;
    const float d = std::min({Dot(q0, q0), Dot(q1, q1), Dot(q2, q2)});
    const float inside = std::min(
        {s * (v0.x * e0.y - v0.y * e0.x), s * (v1.x * e1.y - v1.y * e1.x), s * (v2.x * e2.y - v2.y * e2.x)});
    return inside > 0 ? -std::sqrt(d) : std::sqrt(d);
}

inline float Union(float a, float b) {
    return std::min(a, b);
}
inline float Intersect(float a, float b) {
    return std::max(a, b);
}
inline float Subtract(float a, float b) {
    return std::max(a, -b);
}

}  // namespace sdf
}  // namespace samplepack
