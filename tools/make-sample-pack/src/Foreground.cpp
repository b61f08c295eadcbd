/*
 * Paints the top layer of a character picture and joins the three layers into one. PaintPicture
 * runs backdrop, portrait and foreground on the same canvas, and since fills blend over what is
 * already there, that order decides what hides what. The foreground scatters small shapes chosen
 * by the design, then adds the evening tint, the vignette and the golden frame. The shape helpers
 * work in scene units and pass Fill a box that limits the pixels visited, so a box must be large
 * enough for its shape and any feathering.
 */
#include "Picture.h"
#include "Random.h"

#include <cmath>

namespace samplepack {
namespace {

constexpr Box kWhole{0, 0, kSceneSize, kSceneSize};

// Distance function for fills that cover the whole box: far below zero, so coverage clamps to 1.
float Inside(Vec2) {
    return -1e6f;
}

void Petal(Canvas& canvas, Vec2 c, float size, float angle, Colour colour) {
    canvas.Fill(
        Box::Around(c, size * 1.3f, size * 1.3f),
        [&](Vec2 p) {
            const Vec2 q = IntoFrame(p, c, angle);
            const float body = sdf::Ellipse(q, {0, 0}, size, size * 0.6f);
            // Cuts a notch into the petal's tip: the circle spans 0.77 to 1.33 of size along the
            // long axis, while the ellipse ends at 1.
            return sdf::Subtract(body, sdf::Circle(q, {size * 1.05f, 0}, size * 0.28f));
        },
        colour);
}

void Bubble(Canvas& canvas, Vec2 c, float r) {
    canvas.Fill(
        Box::Around(c, r + 4, r + 4), [&](Vec2 p) { return sdf::Ring(p, c, r, 1.6f); },
        Colour{1, 1, 1, 0.7f});
    canvas.Fill(
        Box::Around(c, r, r), [&](Vec2 p) { return sdf::Circle(p, c, r); }, Colour{1, 1, 1, 0.12f});
    const Vec2 shine = c + Vec2{-r * 0.4f, -r * 0.4f};
    canvas.Fill(
        Box::Around(shine, r * 0.3f, r * 0.3f), [&](Vec2 p) { return sdf::Circle(p, shine, r * 0.18f); },
        Colour{1, 1, 1, 0.85f});
}

// A wide, faint halo under a small bright core. The feather reaches 1.6 r beyond the circle, so
// the halo ends at 2.6 r, inside the box of 3 r; a larger feather needs a larger box or the halo
// gets a square edge.
void Glow(Canvas& canvas, Vec2 c, float r, Colour colour) {
    canvas.Fill(
        Box::Around(c, r * 3, r * 3), [&](Vec2 p) { return sdf::Circle(p, c, r); }, colour.WithAlpha(0.35f),
        r * 1.6f);
    canvas.Fill(
        Box::Around(c, r, r), [&](Vec2 p) { return sdf::Circle(p, c, r * 0.3f); }, Lighter(colour, 0.7f));
}

void Leaf(Canvas& canvas, Vec2 c, float size, float angle, Colour colour) {
    canvas.Fill(
        Box::Around(c, size * 1.2f, size * 1.2f),
        [&](Vec2 p) {
            // Works in the leaf's own frame, so the side lobes' turns of 0.9 radians either way
            // are relative to the leaf and follow its angle.
            const Vec2 q = IntoFrame(p, c, angle);
            const float lobe1 = sdf::RotatedEllipse(q, {0, 0}, size, size * 0.32f, 0);
            const float lobe2 = sdf::RotatedEllipse(q, {-size * 0.2f, 0}, size * 0.7f, size * 0.28f, 0.9f);
            const float lobe3 = sdf::RotatedEllipse(q, {-size * 0.2f, 0}, size * 0.7f, size * 0.28f, -0.9f);
            return sdf::Union(lobe1, sdf::Union(lobe2, lobe3));
        },
        colour);
}

// A soft disc under a four-pointed star, which is the union of two thin ellipses at right angles.
void Twinkle(Canvas& canvas, Vec2 c, float size, Colour colour) {
    canvas.Fill(
        Box::Around(c, size * 2, size * 2), [&](Vec2 p) { return sdf::Circle(p, c, size * 0.5f); },
        colour.WithAlpha(0.4f), size * 0.8f);
    canvas.Fill(
        Box::Around(c, size, size),
        [&](Vec2 p) {
            return sdf::Union(sdf::Ellipse(p, c, size, size * 0.14f), sdf::Ellipse(p, c, size * 0.14f, size));
        },
        colour);
}

void Lantern(Canvas& canvas, Vec2 c, float size, Colour colour) {
    // The glow comes first so that the body and caps cover its middle.
    Glow(canvas, c, size * 1.2f, Colour::Hex(0xffb04f));
    canvas.Fill(
        Box::Around(c, size, size * 1.3f), [&](Vec2 p) { return sdf::Ellipse(p, c, size * 0.8f, size); },
        [&](Vec2 p) { return Mix(Lighter(colour, 0.35f), colour, std::abs(p.x - c.x) / size); });
    for (const float dy : {-1.0f, 1.0f}) {
        const Vec2 cap = c + Vec2{0, dy * size * 0.95f};
        canvas.Fill(
            Box::Around(cap, size * 0.5f, size * 0.2f),
            [&](Vec2 p) { return sdf::RoundBox(p, cap, size * 0.38f, size * 0.1f, 2); },
            Colour::Hex(0x2a2020));
    }
}

// Items of the character's kind scattered over the picture, some behind and
// some in front of the character.
void PaintParticles(Canvas& canvas, const CharacterDesign& design, Mood mood, int count) {
    // The seed depends on the design alone, not on the mood, so a character's pictures start from
    // the same sequence. For seed 11 the generator starts from 80.
    Random random(design.seed * 7 + 3);
    for (int i = 0; i < count; ++i) {
        // Braces evaluate left to right, so x takes the first number and y the second. Position,
        // size and angle are drawn before the face test, so a skipped item still uses up its
        // numbers; changing the number of draws shifts the items after it.
        const Vec2 c{random.Range(0, 1000), random.Range(0, 1000)};
        const float size = random.Range(0.6f, 1.4f);
        const float angle = random.Range(0, 6.28f);
        // Keep the face clear.
        if (Length(c - Vec2{500, 470}) < 230) {
            continue;
        }
        // Fewer than count items can appear, because those near the face are skipped rather than
        // moved.
        switch (design.particles) {
            case Particles::Petals:
                Petal(canvas, c, 16 * size, angle, Lighter(design.accent, 0.45f));
                break;
            case Particles::Bubbles:
                Bubble(canvas, c, 18 * size);
                break;
            case Particles::Fireflies:
                Glow(canvas, c, 9 * size, design.accent);
                break;
            case Particles::Leaves:
                Leaf(canvas, c, 24 * size, angle,
                     Mix(design.accent, design.outfitColour, random.Next() * 0.6f));
                break;
            case Particles::Snow:
                Glow(canvas, c, 7 * size, Colour::Hex(0xffffff));
                break;
            case Particles::Rain:
                canvas.Fill(
                    Box::Around(c, 30, 30),
                    [&](Vec2 p) {
                        return sdf::Segment(p, c, c + Vec2{-10, 36} * size, 1.6f);
                    },
                    Colour{1, 1, 1, 0.55f});
                break;
            case Particles::Lanterns:
                // Lanterns are kept to the upper part of the scene; those placed lower are
                // dropped.
                if (c.y < 420) {
                    Lantern(canvas, c, 30 * size, design.accent);
                }
                break;
            case Particles::Sparkles:
                Twinkle(canvas, c, 16 * size, Lighter(design.accent, 0.5f));
                break;
        }
    }
    // These extra twinkles continue the same random sequence after the main loop, so they do not
    // disturb the items above. They are not kept away from the face.
    if (mood == Mood::Complete) {
        for (int i = 0; i < 18; ++i) {
            const Vec2 c{random.Range(40, 960), random.Range(40, 960)};
            Twinkle(canvas, c, random.Range(14, 34), Colour::Hex(0xfff2b0));
        }
    }
}

void PaintGoldenFrame(Canvas& canvas) {
    const Colour gold = Colour::Hex(0xe8b93f);
    canvas.Fill(
        kWhole,
        [](Vec2 p) {
            // Negating the distance turns the shape inside out: what gets painted is the area
            // outside a rounded square from 30 to 970, leaving the middle open.
            return -(sdf::RoundBox(p, {500, 500}, 470, 470, 40));
        },
        [&](Vec2 p) { return Mix(Lighter(gold, 0.3f), Darker(gold, 0.2f), (p.x + p.y) / 2000); });
    canvas.Fill(
        kWhole,
        [](Vec2 p) {
            return std::abs(sdf::RoundBox(p, {500, 500}, 455, 455, 30)) - 3;
        },
        Colour::Hex(0xfff3c0));
    for (const Vec2 corner : {Vec2{50, 50}, Vec2{950, 50}, Vec2{50, 950}, Vec2{950, 950}}) {
        canvas.Fill(
            Box::Around(corner, 40, 40), [&](Vec2 p) { return sdf::Circle(p, corner, 26); }, gold);
        canvas.Fill(
            Box::Around(corner, 20, 20), [&](Vec2 p) { return sdf::Circle(p, corner, 12); },
            Colour::Hex(0xe8436a));
    }
}

}  // namespace

void PaintForeground(Canvas& canvas, const CharacterDesign& design, Mood mood) {
    PaintParticles(canvas, design, mood, 26);
    if (mood == Mood::Evening) {
        // A 10% orange wash over everything painted so far, character included.
        canvas.Fill(kWhole, Inside, Colour::Hex(0xff9a5a, 0.1f));
    }
    // A soft vignette draws the eye to the face.
    canvas.Fill(kWhole, Inside, [](Vec2 p) {
        // Cubing keeps the middle clear and darkens the corners: 360 units from the face d is 0.5
        // and alpha about 0.04, while at a bottom corner d is about 1.01 and alpha about 0.36.
        const float d = Length(p - Vec2{500, 470}) / 720;
        return Colour{0.1f, 0.05f, 0.15f, 0.35f * d * d * d};
    });
    // The frame goes on last so that the vignette does not darken it.
    if (mood == Mood::Complete) {
        PaintGoldenFrame(canvas);
    }
}

void PaintPicture(Canvas& canvas, const CharacterDesign& design, Mood mood) {
    PaintBackdrop(canvas, design, mood);
    PaintPortrait(canvas, design, mood);
    PaintForeground(canvas, design, mood);
}

}  // namespace samplepack
