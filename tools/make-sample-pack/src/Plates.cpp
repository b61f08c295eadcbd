/*
 * Paints the small interface images: the grid button in two states and two name plates. The button
 * and the board plate reuse the picture's backdrop and portrait through a cropped view, then
 * switch to one unit per pixel for trim and text. Trim lines come from the plate's own distance
 * function, so they follow its outline when its size or corner radius changes.
 */
#include "Plates.h"

#include "Canvas.h"
#include "Picture.h"

#include <cmath>

namespace samplepack {
namespace {

const Colour kWhite = Colour::Hex(0xffffff);

// The scene cropped to the face, at the canvas's size.
void PaintFace(Canvas& canvas, const CharacterDesign& design, float x0, float y0, float size) {
    canvas.SetView(x0, y0, size);
    PaintBackdrop(canvas, design, Mood::Ordinary);
    PaintPortrait(canvas, design, Mood::Ordinary);
    // Back to one unit per pixel; callers give their frames and masks in pixels and rely on this.
    canvas.SetView(0, 0, static_cast<float>(canvas.Width()));
}

// White text with a dark rim, centred on (cx, cy).
void PaintName(Canvas& canvas, const Platform::RgbaImage& name, float cx, float cy, Colour rim) {
    // Rounds to whole pixels because Blit takes integers: a name 101 wide centred on 240 starts at
    // 189.5, which becomes 190.
    const int x = static_cast<int>(std::lround(cx - name.width / 2.0f));
    const int y = static_cast<int>(std::lround(cy - name.height / 2.0f));
    for (int i = 0; i < 16; ++i) {
        // 0.3927 is a sixteenth of a full turn in radians, so the copies form a ring 3 pixels out.
        // Step 0 shifts by (3, 0) and step 2 by (2, 2). The white copy must come last to cover
        // their middle.
        const float a = i * 0.3927f;
        canvas.Blit(name, x + static_cast<int>(std::lround(3 * std::cos(a))),
                    y + static_cast<int>(std::lround(3 * std::sin(a))), rim);
    }
    canvas.Blit(name, x, y, kWhite);
}

}  // namespace

Platform::RgbaImage PaintGridButton(const CharacterDesign& design, bool pressed) {
    Canvas canvas(200, 200);
    // Shows scene x 195 to 805 and y 175 to 785, scaled down to 200 pixels.
    PaintFace(canvas, design, 195, 175, 610);
    const auto frame = [](Vec2 p) { return sdf::RoundBox(p, {100, 100}, 96, 96, 26); };
    // Rounds off the corners of the scene before any trim is added, leaving them transparent.
    canvas.KeepInside(frame);
    const Box all{0, 0, 200, 200};
    if (pressed) {
        canvas.Fill(all, frame, Colour{0.15f, 0.05f, 0.1f, 0.22f});
        // abs(d + 5) - 5 is negative for d between -10 and 0, a band 10 pixels wide just inside
        // the edge. The other trims use the same form: the first number sets the depth, the second
        // half the width.
        canvas.Fill(
            all, [&](Vec2 p) { return std::abs(frame(p) + 5) - 5; }, Colour::Hex(0xffd24a));
        canvas.Fill(
            all, [&](Vec2 p) { return std::abs(frame(p) + 11) - 1.2f; }, kWhite);
    } else {
        canvas.Fill(
            all, [&](Vec2 p) { return std::abs(frame(p) + 3) - 3; }, design.accent);
        canvas.Fill(
            all, [&](Vec2 p) { return std::abs(frame(p) + 8) - 1; }, kWhite.WithAlpha(0.8f));
    }
    return canvas.ToImage();
}

Platform::RgbaImage PaintGalleryNamePlate(const CharacterDesign& design, const Platform::RgbaImage& name) {
    Canvas canvas(480, 96);
    const Box all{0, 0, 480, 96};
    // A corner radius equal to the half height of 44 makes the ends semicircles.
    const auto plate = [](Vec2 p) { return sdf::RoundBox(p, {240, 48}, 236, 44, 44); };
    canvas.Fill(all, plate, [&](Vec2 p) {
        return Mix(Lighter(design.accent, 0.25f), Darker(design.accent, 0.25f), p.y / 96);
    });
    canvas.Fill(
        all, [&](Vec2 p) { return std::abs(plate(p) + 6) - 1.5f; }, kWhite.WithAlpha(0.85f));
    for (const float x : {44.0f, 436.0f}) {
        canvas.Fill(
            all,
            [&](Vec2 p) {
                return sdf::Circle(p, {x, 48}, 9);
            },
            kWhite.WithAlpha(0.9f));
        canvas.Fill(
            all,
            [&](Vec2 p) {
                return sdf::Circle(p, {x, 48}, 4);
            },
            design.accent);
    }
    PaintName(canvas, name, 240, 48, Darker(design.accent, 0.55f));
    return canvas.ToImage();
}

Platform::RgbaImage PaintBoardNamePlate(const CharacterDesign& design, const Platform::RgbaImage& name) {
    Canvas canvas(320, 120);
    const Box all{0, 0, 320, 120};
    const auto plate = [](Vec2 p) { return sdf::RoundBox(p, {160, 60}, 156, 56, 24); };
    canvas.Fill(all, plate, [&](Vec2 p) {
        return Mix(Lighter(design.outfitColour, 0.2f), Darker(design.outfitColour, 0.3f), p.y / 120);
    });
    canvas.Fill(
        all, [&](Vec2 p) { return std::abs(plate(p) + 4) - 1.5f; }, design.accent);

    // The portrait needs its own canvas, since KeepInside clears everything outside its shape and
    // would wipe the plate.
    Canvas face(100, 100);
    PaintFace(face, design, 280, 270, 440);
    face.KeepInside([](Vec2 p) { return sdf::Circle(p, {50, 50}, 48); });
    // The offset of 10 moves the disc's centre from (50, 50) to (60, 60), where the ring below
    // covers its edge.
    canvas.Blit(face.ToImage(), 10, 10);
    canvas.Fill(
        all,
        [](Vec2 p) {
            return sdf::Ring(p, {60, 60}, 48, 2.5f);
        },
        kWhite);
    // Centres the name at x 214, midway between 120, right of the portrait, and 308, 12 pixels
    // short of the image's edge. At y 38 it sits above the plate's middle.
    PaintName(canvas, name, 120 + (200 - 12) / 2.0f, 38, Darker(design.outfitColour, 0.6f));
    return canvas.ToImage();
}

}  // namespace samplepack
