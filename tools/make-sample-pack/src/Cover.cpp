/*
 * Paints the cover: a wave pattern over the whole scene in shades of the character's accent, then
 * a round medallion on top. The pattern is computed point by point as a paint function, while the
 * medallion is stacked from filled shapes, so its statements must stay in back-to-front order.
 */
#include "Picture.h"

#include <cmath>

namespace samplepack {
namespace {

constexpr float kWave = 62;  // radius of one wave of the pattern

// Overlapping fans of concentric arcs, row after row, each row over the one above it.
Colour WavePattern(Vec2 p, Colour light, Colour dark, Colour line) {
    // Rows are half a radius apart, so a fan can reach a point from up to two rows away. Five rows
    // are tried from the lowest on screen upwards, and the first fan containing the point wins,
    // which makes lower rows overlap upper ones.
    const float rowStep = kWave / 2;
    const int lastRow = static_cast<int>(std::floor(p.y / rowStep)) + 2;
    for (int row = lastRow; row >= lastRow - 4; --row) {
        // Odd rows shift by one radius, half the spacing of 124 between centres, so fans sit in
        // the gaps of the next row.
        const float offset = (row % 2 == 0) ? 0 : kWave;
        const float column = std::round((p.x - offset) / (2 * kWave));
        const Vec2 centre{offset + column * 2 * kWave, row * rowStep};
        const float distance = Length(p - centre);
        if (distance >= kWave) {
            continue;
        }
        // Splits the radius into four bands of 15.5 units. For p = (0, 40) row 3 is too far away,
        // row 2 has its centre at (0, 62), the distance is 22 and bands is 1.42, so band 1 gives
        // the light colour.
        const float bands = distance / kWave * 4;
        const float band = std::floor(bands);
        const float edge = std::min(bands - band, band + 1 - bands) * kWave / 4;  // to the nearest arc
        const Colour fill = static_cast<int>(band) % 2 == 0 ? dark : light;
        // Within 1.5 units of an arc the line colour is pure, and it fades into the fill by 3
        // units.
        return Mix(line, fill, std::clamp((edge - 1.5f) / 1.5f, 0.0f, 1.0f));
    }
    return dark;
}

void PaintMedallion(Canvas& canvas, const CharacterDesign& design) {
    const Vec2 c{500, 500};
    const Colour gold = Colour::Hex(0xe9c25a);
    canvas.Fill(
        Box::Around(c, 300, 300), [&](Vec2 p) { return sdf::Circle(p, c, 235); }, Colour{0, 0, 0, 0.25f}, 30);
    canvas.FillOutlined(
        Box::Around(c, 240, 240), [&](Vec2 p) { return sdf::Circle(p, c, 214); }, Colour::Hex(0xf2d69a), gold,
        12);
    canvas.Fill(
        Box::Around(c, 220, 220), [&](Vec2 p) { return sdf::Ring(p, c, 196, 2.5f); }, Darker(gold, 0.3f));
    // A corner of a Go board with two stones.
    const auto board = [&](Vec2 p) { return sdf::Circle(p, c, 190); };
    // Each pass draws one vertical and one horizontal line, 60 units apart from the next, clipped
    // to the disc of radius 190. The stones' offsets are multiples of 60, so they sit on
    // crossings.
    for (int i = -3; i <= 3; ++i) {
        const float at = i * 60.0f;
        canvas.Fill(
            Box::Around(c, 200, 200),
            [&](Vec2 p) {
                const float lines = std::min(std::abs(p.x - c.x - at), std::abs(p.y - c.y - at)) - 1.6f;
                return sdf::Intersect(lines, board(p));
            },
            Colour::Hex(0x6a4a2a, 0.8f));
    }
    const Vec2 black = c + Vec2{-60, 0}, white = c + Vec2{60, -60};
    canvas.Fill(
        Box::Around(black, 60, 60), [&](Vec2 p) { return sdf::Circle(p, black, 54); },
        [&](Vec2 p) {
            // The gradient starts 18 units left of and above the stone's centre, which reads as
            // light from the upper left.
            return Mix(Colour::Hex(0x4a4a55), Colour::Hex(0x101014), Length(p - black + Vec2{18, 18}) / 70);
        });
    canvas.Fill(
        Box::Around(white, 60, 60), [&](Vec2 p) { return sdf::Circle(p, white, 54); },
        [&](Vec2 p) {
            return Mix(Colour::Hex(0xffffff), Colour::Hex(0xcfcfd8), Length(p - white + Vec2{18, 18}) / 70);
        });
    canvas.Fill(
        Box::Around(c, 230, 230), [&](Vec2 p) { return sdf::Ring(p, c, 178, 3); }, design.accent);
}

}  // namespace

void PaintCover(Canvas& canvas, const CharacterDesign& design) {
    const Colour dark = Darker(design.accent, 0.25f);
    const Colour light = Mix(design.accent, Colour::Hex(0xffffff), 0.25f);
    const Colour line = Colour::Hex(0xfff8ee);
    // A constant, hugely negative distance counts as deep inside, so each pixel gets full
    // coverage. With opaque colours this leaves no transparency for EncodeOpaquePng to lose.
    canvas.Fill(
        Box{0, 0, kSceneSize, kSceneSize}, [](Vec2) { return -1e6f; },
        [&](Vec2 p) { return WavePattern(p, light, dark, line); });
    PaintMedallion(canvas, design);
}

}  // namespace samplepack
