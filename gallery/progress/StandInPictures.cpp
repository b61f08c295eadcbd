/*
 * Draws replacement pictures in code, mixing flat colours by a coverage value from 0 to 1 that
 * softens edges over about a pixel. Draw calls a shading function at the centre of each pixel,
 * while the name plate is just a 1 x 1 texture. Function-local statics keep the results, so later
 * calls return the same textures.
 */
#include "StandInPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "GalleryGeometry.h"

namespace gallery {
namespace {

struct Rgb {
    float r, g, b;
};

constexpr Rgb kCoverWood{0.42f, 0.27f, 0.15f};
constexpr Rgb kCoverLattice{0.55f, 0.38f, 0.23f};
constexpr Rgb kPaperTop{0.98f, 0.95f, 0.88f};
constexpr Rgb kPaperBottom{0.91f, 0.84f, 0.71f};
constexpr Rgb kSilhouette{0.84f, 0.77f, 0.66f};
constexpr int kLatticePeriod = 160;  // eight diamonds across the picture
constexpr float kLatticeHalfWidth = 3;
constexpr int kStandInPictureSide = 256;

std::uint8_t Channel(float v) {
    // Adding 0.5 makes the cast round to nearest: 0.42 becomes 107.6 and is stored as 107.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Lumo::Color32 Opaque(Rgb c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), 255};
}

// Coverage of the diagonal lines x + y = k·period and x - y = k·period at a pixel centre.
float Lattice(float x, float y) {
    const auto line = [](float along) {
        const float offset = std::fmod(along, float(kLatticePeriod));
        // The nearer multiple of the period counts: offset 150 is 10 from the next line. Dividing
        // by the square root of 2 turns that into the perpendicular distance, about 7.07 pixels,
        // which is past the half width and gives 0.
        const float distance = std::min(offset, kLatticePeriod - offset) / std::sqrt(2.0f);
        return std::clamp(kLatticeHalfWidth - distance + 0.5f, 0.0f, 1.0f);
    };
    // fmod keeps the sign of its argument, and x - y can be negative; the added 1280 is eight
    // whole periods, so the lines do not move.
    return std::max(line(x + y), line(x - y + float(kPictureSide)));  // kept positive
}

// Coverage of a disc of radius r around (cx, cy) at a pixel centre.
float Disc(float x, float y, float cx, float cy, float r) {
    return std::clamp(r - std::hypot(x - cx, y - cy) + 0.5f, 0.0f, 1.0f);
}

template <typename Shade>
Lumo::TexturePtr Draw(int side, Shade shade) {
    auto texture = Lumo::Texture::Create(side, side);
    Lumo::Color32* pixels = texture->MutableTopDownPixels();
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) pixels[y * side + x] = shade(x + 0.5f, y + 0.5f);
    texture->MarkChanged();
    return texture;
}

}  // namespace

const Lumo::TexturePtr& StandInCover() {
    static const Lumo::TexturePtr cover = Draw(
        kPictureSide, [](float x, float y) { return Opaque(Mix(kCoverWood, kCoverLattice, Lattice(x, y))); });
    return cover;
}

const Lumo::TexturePtr& StandInPicture() {
    static const Lumo::TexturePtr picture = Draw(kStandInPictureSide, [](float x, float y) {
        const float side = kStandInPictureSide;
        // Head and shoulders, as on the character grid's empty slots.
        const float head = Disc(x, y, side / 2, side * 0.40f, side * 0.17f);
        // The centre lies below the picture, at about 261 of 256, so only the top of the disc
        // shows, as shoulders.
        const float body = Disc(x, y, side / 2, side * 1.02f, side * 0.36f);
        const Rgb paper = Mix(kPaperTop, kPaperBottom, y / side);
        return Opaque(Mix(paper, kSilhouette, std::max(head, body)));
    });
    return picture;
}

const Lumo::TexturePtr& StandInNamePlate() {
    static const Lumo::TexturePtr clear = Lumo::Texture::Create(1, 1);
    return clear;
}

}  // namespace gallery
