/*
 * Paints a square app icon in software: the corner of a nine-line board with a few stones on it.
 * DrawAppIcon registers the artwork at the icon's own scale, so sprites are copied pixel for pixel
 * and never resampled. The board goes onto the Picture first and the stones over it, since later
 * drawing covers earlier. Cut comes last, rounding the corners and turning the premultiplied
 * canvas into straight alpha bytes.
 */
#include "AppIcon.h"

#include "scenes/Artwork.h"
#include "scenes/BoardGeometry.h"

#include "Lumo/Sprite.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Packaging {
namespace {

constexpr int kLines = 9;
// Canvas units of the board the icon shows from its top left edge: the edge lines and
// three more, so the corner reads at 48 pixels.
constexpr float kShownUnits = 350;
constexpr float kCornerShare = 0.18f;  // corner radius over the side

// Line indices counted from zero at the top left, so {2, 2} is the third line from both edges.
struct Stone {
    int x, y;
    bool black;
};
// A corner approach: black on the star point, white attaching, black bending round it.
constexpr Stone kStones[] = {{2, 2, true}, {3, 2, false}, {3, 3, true}};

struct Colour {
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

class Picture {
  public:
    // Starts fully transparent. The cast comes before the multiplication, so the pixel count is
    // computed in size_t.
    explicit Picture(int side) : m_side(side), m_pixels(static_cast<std::size_t>(side) * side) {}

    // Draws `sprite` pixel for pixel with its centre at (cx, cy).
    void DrawCentred(const Lumo::Sprite& sprite, float cx, float cy) {
        const int left = static_cast<int>(std::lround(cx - sprite.rect.width / 2.0f));
        const int top = static_cast<int>(std::lround(cy - sprite.rect.height / 2.0f));
        DrawAt(sprite, left, top);
    }

    void DrawAt(const Lumo::Sprite& sprite, int left, int top) {
        const Lumo::Texture& texture = *sprite.texture;
        for (int y = 0; y < sprite.rect.height; ++y) {
            for (int x = 0; x < sprite.rect.width; ++x) {
                const int px = left + x, py = top + y;
                // Clips to the canvas, so a sprite may overhang any side, as a board larger than
                // the icon does.
                if (px < 0 || py < 0 || px >= m_side || py >= m_side) continue;
                const std::uint8_t* s =
                    texture.Data() + (sprite.rect.y + y) * texture.Pitch() + (sprite.rect.x + x) * 4;
                const float a = s[3] / 255.0f;
                Colour& d = m_pixels[static_cast<std::size_t>(py) * m_side + px];
                const float keep = 1 - a;
                // Source-over blending: texels hold straight alpha, so their colour is multiplied
                // by a here, while d is premultiplied already. Alpha 0.5 over an opaque pixel
                // gives 0.5 + 1 * 0.5 = 1, still opaque.
                d = {s[0] / 255.0f * a + d.r * keep, s[1] / 255.0f * a + d.g * keep,
                     s[2] / 255.0f * a + d.b * keep, a + d.a * keep};
            }
        }
    }

    // Straight alpha, with everything outside the rounded square cut away (anti-aliased).
    Platform::RgbaImage Cut(float cornerRadius) const {
        Platform::RgbaImage image(m_side, m_side);
        const float half = m_side / 2.0f;
        for (int y = 0; y < m_side; ++y) {
            for (int x = 0; x < m_side; ++x) {
                const float qx = std::abs(x + 0.5f - half) - half + cornerRadius;
                const float qy = std::abs(y + 0.5f - half) - half + cornerRadius;
                // Signed distance from the pixel's centre to the rounded outline, negative inside.
                // With side 48 and radius 8.64, pixel (0, 0) has qx = qy = 8.14 and lies 2.87
                // outside, so cover is 0; pixel (0, 24) lies 0.5 inside, so cover is 1.
                const float distance = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                                       std::min(std::max(qx, qy), 0.0f) - cornerRadius;
                const float cover = std::clamp(0.5f - distance, 0.0f, 1.0f);
                const Colour& c = m_pixels[static_cast<std::size_t>(y) * m_side + x];
                std::uint8_t* out = image.At(x, y);
                const float a = c.a * cover;
                const auto byte = [](float v) {
                    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
                };
                // Divides by the alpha before the cut, so rim pixels keep their full colour and
                // only fade. The test avoids dividing by zero.
                if (c.a > 0) {
                    out[0] = byte(c.r / c.a);
                    out[1] = byte(c.g / c.a);
                    out[2] = byte(c.b / c.a);
                }
                out[3] = byte(a);
            }
        }
        return image;
    }

  private:
    int m_side;
    std::vector<Colour> m_pixels;
};

const Lumo::Sprite& Find(const Lumo::SpriteRegistry& registry, std::string_view name) {
    const Lumo::Sprite* sprite = registry.Find(name);
    // Throwing here lets DrawAt dereference the texture unchecked.
    if (sprite == nullptr || !sprite->texture)
        throw std::runtime_error("the artwork has no sprite " + std::string(name));
    return *sprite;
}

}  // namespace

Platform::RgbaImage DrawAppIcon(int sidePixels) {
    if (sidePixels < 16 || sidePixels > 1024)
        throw std::invalid_argument("icon sides run from 16 to 1024 pixels");
    const float pixelsPerUnit = sidePixels / kShownUnits;
    Lumo::SpriteRegistry registry;
    Scenes::RegisterArtwork(registry, pixelsPerUnit);

    Picture picture(sidePixels);
    picture.DrawAt(Find(registry, Scenes::SpriteNames::kBoard9), 0, 0);
    const Scenes::BoardGeometry geometry = Scenes::BoardGeometry::For(kLines);
    for (const Stone& stone : kStones) {
        picture.DrawCentred(Find(registry, Scenes::StoneSprite(kLines, stone.black)),
                            geometry.FromEdge(stone.x) * pixelsPerUnit,
                            geometry.FromEdge(stone.y) * pixelsPerUnit);
    }
    return picture.Cut(kCornerShare * sidePixels);
}

}  // namespace Packaging
