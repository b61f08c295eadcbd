/*
 * Draws the board's square and ring markers, each on its own transparent canvas. Sizes are
 * fractions of the sprite's side, with pixel minimums that keep thin borders and blurs visible on
 * small sprites. Layers go bottom first, because Fill blends over what is already there.
 */
#include "art/MarkerArt.h"

namespace Scenes::Art {
namespace {

Rgb Ink(StoneColour colour) {
    return colour == StoneColour::Black ? FromBytes(22, 22, 26) : FromBytes(248, 247, 242);
}

Rgb Outline(StoneColour colour) {
    return colour == StoneColour::Black ? FromBytes(90, 90, 96) : FromBytes(70, 62, 52);
}

}  // namespace

Lumo::TexturePtr DrawTerritorySquare(int sidePixels, StoneColour colour) {
    Canvas canvas(sidePixels, sidePixels);
    const float c = sidePixels * 0.5f;
    const float half = sidePixels * 0.36f;
    const float corner = sidePixels * 0.08f;
    const float border = std::max(1.0f, sidePixels * 0.06f);
    const float blur = std::max(1.0f, sidePixels * 0.05f);
    canvas.Fill([&](float x, float y) {
        // Shifted right and down, yet still on the canvas: with a 100-pixel side the shadow fades
        // out at 50 + 6 + 36 + 5 = 97 at the bottom.
        const float d =
            RoundedRectDistance(x, y, c + sidePixels * 0.04f, c + sidePixels * 0.06f, half, half, corner);
        return Paint({0, 0, 0}, 0.35f * SoftCoverage(d, blur));
    });
    canvas.Fill([&](float x, float y) {
        const float d = RoundedRectDistance(x, y, c, c, half, half, corner);
        const float fill = EdgeCoverage(d);
        // Adding the border to the distance shrinks the shape: with a 6-pixel border, a point 3
        // pixels deep gets 0 (outline) and one 10 deep gets 1 (body).
        const float inset = EdgeCoverage(d + border);
        // A lighter top half gives the square a little body.
        const Rgb body = Mix(Ink(colour), Rgb{1, 1, 1}, 0.08f * (1 - y / sidePixels));
        const Rgb shade = Mix(Outline(colour), body, inset);
        return Paint(shade, fill);
    });
    return canvas.ToTexture();
}

Lumo::TexturePtr DrawLastMoveSquare(int sidePixels) {
    Canvas canvas(sidePixels, sidePixels);
    const float c = sidePixels * 0.5f;
    const float half = sidePixels * 0.4f;
    const float corner = sidePixels * 0.1f;
    const float border = std::max(1.0f, sidePixels * 0.08f);
    canvas.Fill([&](float x, float y) {
        const float d = RoundedRectDistance(x, y, c, c, half, half, corner);
        const Rgb red = Mix(FromBytes(236, 64, 44), FromBytes(196, 30, 22), y / sidePixels);
        const Rgb rim = FromBytes(255, 236, 228);
        return Paint(Mix(rim, red, EdgeCoverage(d + border)), EdgeCoverage(d));
    });
    return canvas.ToTexture();
}

Lumo::TexturePtr DrawJosekiMark(int sidePixels, StoneColour colour) {
    Canvas canvas(sidePixels, sidePixels);
    const float c = sidePixels * 0.5f;
    const float radius = sidePixels * 0.4f;
    const float ring = std::max(1.2f, sidePixels * 0.075f);
    const Rgb accent = colour == StoneColour::Black ? FromBytes(214, 58, 44) : FromBytes(40, 120, 214);
    PaintStone(canvas, c, c, radius, colour, 0.45f);
    canvas.Fill([&](float x, float y) {
        // Folding the distance around the ring's middle line makes a band that ends at the stone's
        // edge: a 100-pixel side gives 32.5 to 40.
        const float d = std::abs(CircleDistance(x, y, c, c, radius - ring * 0.5f)) - ring * 0.5f;
        const float glow = 0.35f * SoftCoverage(d, ring * 0.9f);
        const float line = EdgeCoverage(d);
        // The larger value, not the sum, keeps alpha within 1 where glow and line overlap.
        return Paint(accent, std::max(glow, line));
    });
    return canvas.ToTexture();
}

}  // namespace Scenes::Art
