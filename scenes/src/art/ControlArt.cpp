/*
 * Paints the turn indicator, the rounded button and the frames of the busy animation, with sizes
 * taken as fractions of the texture so that the proportions hold at different scales. Each step
 * paints over what is on the canvas already, so the order of the calls is the order of the layers,
 * with a shadow before the shape that casts it.
 */
#include "art/ControlArt.h"

#include <numbers>

namespace Scenes::Art {

Lumo::TexturePtr DrawTurnIndicator(int sidePixels, StoneColour colour, bool lit) {
    Canvas canvas(sidePixels, sidePixels);
    const float c = sidePixels * 0.5f;
    const float stone = sidePixels * 0.3f;
    if (!lit) {
        // Waiting: a smaller, faded stone in a faint ring, with no plate that could read as a
        // greyed-out button; the ring keeps a black stone visible on the dark row.
        const float waiting = stone * 0.85f;
        canvas.Fill([&](float x, float y) {
            const float width = sidePixels * 0.012f;
            // Taking the absolute distance to a circle and subtracting width leaves a band twice
            // that wide: at 96 pixels, a ring 2.3 pixels thick with a radius of 30.2.
            const float d = std::abs(CircleDistance(x, y, c, c, waiting + sidePixels * 0.06f)) - width;
            return Paint(FromBytes(245, 237, 220), 0.3f * EdgeCoverage(d));
        });
        PaintStoneShadow(canvas, c, c, waiting, 0.35f);
        PaintStone(canvas, c, c, waiting, colour, 0.65f);
        return canvas.ToTexture();
    }
    const float plate = sidePixels * 0.44f;
    const Rgb gold = FromBytes(255, 196, 64);
    // A dark round plate rimmed in gold.
    canvas.Fill([&](float x, float y) {
        const float d = CircleDistance(x, y, c, c + sidePixels * 0.02f, plate);
        return Paint({0, 0, 0}, 0.35f * SoftCoverage(d, sidePixels * 0.04f));
    });
    canvas.Fill([&](float x, float y) {
        const float d = CircleDistance(x, y, c, c, plate);
        return Paint(Mix(FromBytes(92, 62, 34), FromBytes(58, 36, 18), y / sidePixels),
                     0.95f * EdgeCoverage(d));
    });
    canvas.Fill([&](float x, float y) {
        const float width = sidePixels * 0.035f;
        // The band is centred one and a half widths inside the plate's edge, so the solid gold
        // stays on the plate: at 96 pixels it runs from 33.8 to 40.6 within a radius of 42.2.
        const float d = std::abs(CircleDistance(x, y, c, c, plate - width * 1.5f)) - width;
        return Paint(gold, std::max(0.45f * SoftCoverage(d, width * 2.5f), EdgeCoverage(d)));
    });
    PaintStoneShadow(canvas, c, c, stone, 1);
    PaintStone(canvas, c, c, stone, colour, 1);
    return canvas.ToTexture();
}

Lumo::TexturePtr DrawRoundedButton(int widthPixels, int heightPixels) {
    Canvas canvas(widthPixels, heightPixels);
    const float cx = widthPixels * 0.5f;
    const float margin = heightPixels * 0.1f;
    // The face is shorter than the texture and sits high, leaving room for the shadow: at 72
    // pixels it runs from 7.2 to 60.5, so 11.5 remain underneath.
    const float hw = widthPixels * 0.5f - margin, hh = heightPixels * 0.5f - margin * 1.3f;
    const float cy = heightPixels * 0.5f - margin * 0.3f;
    const float radius = hh * 0.55f;
    const float blur = margin * 0.8f;
    canvas.Fill([&](float x, float y) {
        const float d = RoundedRectDistance(x, y, cx, cy + margin * 0.45f, hw, hh, radius);
        return Paint({0, 0, 0}, 0.4f * SoftCoverage(d, blur));
    });
    const Rgb top = FromBytes(150, 92, 44);
    const Rgb bottom = FromBytes(104, 58, 24);
    const Rgb edge = FromBytes(62, 34, 14);
    const float border = std::max(1.0f, heightPixels * 0.025f);
    canvas.Fill([&](float x, float y) {
        const float d = RoundedRectDistance(x, y, cx, cy, hw, hh, radius);
        const float t = Clamp01((y - (cy - hh)) / (2 * hh));
        Rgb face = Mix(top, bottom, t);
        // A glossy upper half and a thin bright line just inside the top edge.
        face = Mix(face, Rgb{1, 1, 1}, 0.1f * (1 - SmoothStep(0.0f, 0.5f, t)));
        // Coverage of the face inset by the border; where it falls to zero, the dark edge colour
        // shows.
        const float inner = EdgeCoverage(d + border);
        const float sheen = SmoothStep(border * 3, border, -d) * (1 - SmoothStep(0.05f, 0.3f, t));
        face = Mix(face, FromBytes(230, 180, 120), 0.6f * sheen * inner);
        return Paint(Mix(edge, face, inner), EdgeCoverage(d));
    });
    return canvas.ToTexture();
}

Lumo::TexturePtr DrawBusyFrame(int sidePixels, int frame, int frames) {
    Canvas canvas(sidePixels, sidePixels);
    const float c = sidePixels * 0.5f;
    const float orbit = sidePixels * 0.32f;
    const float dot = sidePixels * 0.075f;
    for (int i = 0; i < frames; ++i) {
        // Steps behind the bright stone, 0 for the bright one itself.
        const int behind = (frame - i + frames) % frames;
        const float life = 1 - static_cast<float>(behind) / frames;
        // The quarter turn back puts stone 0 at the top; with y downward, the bright stone moves
        // clockwise as frame rises.
        const float angle = 2 * std::numbers::pi_v<float> * i / frames - std::numbers::pi_v<float> / 2;
        const float x = c + orbit * std::cos(angle), y = c + orbit * std::sin(angle);
        const float radius = dot * (0.7f + 0.45f * life * life);
        const float alpha = 0.25f + 0.75f * life * life;
        PaintStoneShadow(canvas, x, y, radius, alpha);
        PaintStone(canvas, x, y, radius, StoneColour::White, alpha);
    }
    return canvas.ToTexture();
}

}  // namespace Scenes::Art
