#pragma once

#include "Colour.h"
#include "Geometry.h"

#include "platform/sdl/RgbaImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace samplepack {

// A picture being painted: premultiplied float pixels and a view that maps
// scene units onto them, so one drawing can be rendered at any size or crop.
class Canvas {
  public:
    Canvas(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // The square of scene units [x0, x0 + size] x [y0, y0 + size] fills the canvas width.
    void SetView(float x0, float y0, float size);
    float PixelsPerUnit() const { return m_scale; }

    // Paints `paint(p)` where `distance(p)` < 0, inside `box`, with edges
    // antialiased over one pixel or blurred over `feather` scene units.
    template <class Distance, class Paint>
    void Fill(const Box& box, Distance distance, Paint paint, float feather = 0);

    template <class Distance>
    void Fill(const Box& box, Distance distance, Colour colour, float feather = 0) {
        Fill(
            box, distance, [colour](Vec2) { return colour; }, feather);
    }

    // Paints the shape in `outline` grown by `width`, then in `fill`.
    template <class Distance>
    void FillOutlined(const Box& box, Distance distance, Colour fill, Colour outline, float width) {
        Fill(
            box.Grown(width), [&](Vec2 p) { return distance(p) - width; }, outline);
        Fill(box, distance, fill);
    }

    // Keeps only what lies inside the shape (antialiased), clearing the rest.
    template <class Distance>
    void KeepInside(Distance distance);

    // Composites `image` (straight alpha, tinted by `tint`) with its top-left corner at pixel (x, y).
    void Blit(const Platform::RgbaImage& image, int x, int y, Colour tint = {1, 1, 1, 1});

    // The whole canvas as 8-bit straight-alpha pixels.
    Platform::RgbaImage ToImage() const;

  private:
    struct Pixel {
        float r, g, b, a;  // premultiplied
    };
    void BlendAt(int x, int y, Colour c, float coverage) {
        Pixel& d = m_pixels[static_cast<size_t>(y) * m_width + x];
        const float a = c.a * coverage;
        d.r = c.r * a + d.r * (1 - a);
        d.g = c.g * a + d.g * (1 - a);
        d.b = c.b * a + d.b * (1 - a);
        d.a = a + d.a * (1 - a);
    }

    int m_width;
    int m_height;
    std::vector<Pixel> m_pixels;
    float m_x0 = 0, m_y0 = 0, m_scale = 1;
};

template <class Distance, class Paint>
void Canvas::Fill(const Box& box, Distance distance, Paint paint, float feather) {
    const int px0 = std::max(0, static_cast<int>(std::floor((box.x0 - m_x0) * m_scale)) - 1);
    const int py0 = std::max(0, static_cast<int>(std::floor((box.y0 - m_y0) * m_scale)) - 1);
    const int px1 = std::min(m_width, static_cast<int>(std::ceil((box.x1 - m_x0) * m_scale)) + 1);
    const int py1 = std::min(m_height, static_cast<int>(std::ceil((box.y1 - m_y0) * m_scale)) + 1);
    const float halfPixel = 0.5f / m_scale;
    const float soft = std::max(feather, halfPixel);
    for (int y = py0; y < py1; ++y) {
        for (int x = px0; x < px1; ++x) {
            const Vec2 p{m_x0 + (x + 0.5f) / m_scale, m_y0 + (y + 0.5f) / m_scale};
            const float d = distance(p);
            if (d >= soft) {
                continue;
            }
            float coverage = std::clamp((soft - d) / (2 * soft), 0.0f, 1.0f);
            if (feather > 0) {
                coverage = coverage * coverage * (3 - 2 * coverage);
            }
            BlendAt(x, y, paint(p), coverage);
        }
    }
}

template <class Distance>
void Canvas::KeepInside(Distance distance) {
    const float halfPixel = 0.5f / m_scale;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const Vec2 p{m_x0 + (x + 0.5f) / m_scale, m_y0 + (y + 0.5f) / m_scale};
            const float keep = std::clamp((halfPixel - distance(p)) / (2 * halfPixel), 0.0f, 1.0f);
            Pixel& d = m_pixels[static_cast<size_t>(y) * m_width + x];
            d = {d.r * keep, d.g * keep, d.b * keep, d.a * keep};
        }
    }
}

}  // namespace samplepack
