/*
 * Keeps a picture as floating-point pixels whose colour is already multiplied by alpha, and
 * converts it to 8-bit RGBA at the end. SetView maps scene units to pixels for drawing, while Blit
 * places images directly in pixels.
 */
#include "Canvas.h"

namespace samplepack {

Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height, Pixel{0, 0, 0, 0}) {
    SetView(0, 0, static_cast<float>(width));
}

void Canvas::SetView(float x0, float y0, float size) {
    m_x0 = x0;
    m_y0 = y0;
    m_scale = static_cast<float>(m_width) / size;
}

void Canvas::Blit(const Platform::RgbaImage& image, int x, int y, Colour tint) {
    for (int iy = 0; iy < image.height; ++iy) {
        const int ty = y + iy;
        if (ty < 0 || ty >= m_height) {
            continue;
        }
        for (int ix = 0; ix < image.width; ++ix) {
            const int tx = x + ix;
            if (tx < 0 || tx >= m_width) {
                continue;
            }
            const std::uint8_t* s = image.At(ix, iy);
            const Colour c{s[0] / 255.0f * tint.r, s[1] / 255.0f * tint.g, s[2] / 255.0f * tint.b, tint.a};
            // The tint's alpha travels in the colour and the image's own alpha as coverage. Pixels
            // outside the canvas were skipped above.
            BlendAt(tx, ty, c, s[3] / 255.0f);
        }
    }
}

Platform::RgbaImage Canvas::ToImage() const {
    Platform::RgbaImage image(m_width, m_height);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const Pixel& p = m_pixels[static_cast<size_t>(y) * m_width + x];
            std::uint8_t* out = image.At(x, y);
            const float a = std::clamp(p.a, 0.0f, 1.0f);
            // Divides the alpha back out, with 0 for empty pixels to avoid dividing by zero: 0.25
            // at alpha 0.5 becomes 0.5, stored as 128.
            const auto channel = [a](float v) {
                return static_cast<std::uint8_t>(
                    std::lround(std::clamp(a > 0 ? v / a : 0.0f, 0.0f, 1.0f) * 255));
            };
            out[0] = channel(p.r);
            out[1] = channel(p.g);
            out[2] = channel(p.b);
            out[3] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    }
    return image;
}

}  // namespace samplepack
