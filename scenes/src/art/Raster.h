#pragma once

#include "Lumo/Texture.h"

#include <algorithm>
#include <cmath>
#include <vector>

// A small software painter for the project's own artwork: every shape is a
// signed distance in pixels, turned into anti-aliased coverage, and painted
// with premultiplied "over" blending into a float canvas.
namespace Scenes::Art {

struct Rgb {
    float r = 0, g = 0, b = 0;
    friend Rgb operator*(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }
    friend Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
};

inline Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline Rgb FromBytes(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f};
}

struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

inline Premultiplied Paint(Rgb colour, float alpha) {
    return {colour.r * alpha, colour.g * alpha, colour.b * alpha, alpha};
}

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

inline float SmoothStep(float edge0, float edge1, float x) {
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// Coverage of a pixel by a shape whose edge lies `distance` pixels away
// (negative inside): a one-pixel ramp, the anti-aliasing of every edge.
inline float EdgeCoverage(float distance) {
    return Clamp01(0.5f - distance);
}

// A blurred edge for shadows and glows: full inside, fading over `blur` pixels either side.
inline float SoftCoverage(float distance, float blur) {
    return 1 - SmoothStep(-blur, blur, distance);
}

inline float CircleDistance(float x, float y, float cx, float cy, float radius) {
    return std::hypot(x - cx, y - cy) - radius;
}

// Rectangle centred on (cx, cy) with half sides hw, hh and corner radius `radius`.
inline float RoundedRectDistance(float x, float y, float cx, float cy, float hw, float hh, float radius) {
    const float qx = std::abs(x - cx) - hw + radius;
    const float qy = std::abs(y - cy) - hh + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

class Canvas {
  public:
    Canvas(int width, int height) : m_width(width), m_height(height), m_pixels(std::size_t(width) * height) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Paints `shade(x, y)` over every pixel of the box [x0, x1) x [y0, y1), with x and y
    // the pixel's centre; the box is clipped to the canvas.
    template <class Shade>
    void Fill(int x0, int y0, int x1, int y1, Shade&& shade) {
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        x1 = std::min(x1, m_width);
        y1 = std::min(y1, m_height);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) Over(x, y, shade(x + 0.5f, y + 0.5f));
    }
    template <class Shade>
    void Fill(Shade&& shade) {
        Fill(0, 0, m_width, m_height, shade);
    }

    void Over(int x, int y, Premultiplied source) {
        Premultiplied& d = m_pixels[std::size_t(y) * m_width + x];
        const float keep = 1 - source.a;
        d = {source.r + d.r * keep, source.g + d.g * keep, source.b + d.b * keep, source.a + d.a * keep};
    }

    const Premultiplied& At(int x, int y) const { return m_pixels[std::size_t(y) * m_width + x]; }

    // Straight-alpha 8-bit pixels, lightly dithered so soft gradients do not band.
    Lumo::TexturePtr ToTexture() const;

  private:
    int m_width;
    int m_height;
    std::vector<Premultiplied> m_pixels;
};

}  // namespace Scenes::Art
