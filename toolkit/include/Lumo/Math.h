/*
 * Plain value types for positions, scales, colours and rectangles, with the arithmetic that
 * combines them. Operations return new values and share no state, so they can be called in any
 * order. Interpolation and tinting do not limit their results; callers that need a 0..1 factor
 * pass it through Clamp01 first.
 */
#pragma once

#include <algorithm>

namespace Lumo {

struct Vec2 {
    float x = 0, y = 0;
    // Compares exactly, without a tolerance, so values reached by different arithmetic may differ.
    friend bool operator==(const Vec2&, const Vec2&) = default;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

// Component-wise product (scales compose this way).
inline Vec3 Scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// Colour with channels 0..1; multiplied to tint.
struct Color {
    // Defaults to opaque white, the neutral factor of a tint.
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
    friend Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Its colour channels are 0 too, so a Lerp halfway to White gives grey (0.5, 0.5, 0.5, 0.5),
    // not half-transparent white.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle: (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    // All four edges count as inside, so a point on an edge shared by two rectangles is in both.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= XMax() && p.y >= y && p.y <= YMax(); }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    static Rect Intersect(const Rect& a, const Rect& b) {
        float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
        // Without overlap the size stops at 0 instead of going negative: x spans 0..10 and 20..30
        // give x = 20, width 0, which IsEmpty reports.
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
};

// Integer pixel rectangle inside a texture.
struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const RectInt&, const RectInt&) = default;
};

inline float Lerp(float a, float b, float t) {
    // A t outside 0..1 extrapolates: from 0 to 10, t = 1.5 gives 15.
    return a + (b - a) * t;
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
inline float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

}  // namespace Lumo
