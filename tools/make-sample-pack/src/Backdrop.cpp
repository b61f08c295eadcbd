/*
 * Paints the scenery behind a character from back to front: sky, rays, sun or moon, clouds, then
 * one kind of land. Shapes are signed distance functions, negative inside, given to Canvas::Fill
 * with an enclosing box and a colour or colour function; y grows downwards. PaintBackdrop seeds
 * one Random from the design and passes it through the painters by reference, so adding, removing
 * or moving a draw changes what is painted after it.
 */
#include "Picture.h"
#include "Random.h"

#include <cmath>

namespace samplepack {
namespace {

constexpr Box kWhole{0, 0, kSceneSize, kSceneSize};

// Counts each point as deep inside the shape, so the fill has no edge and only the colour function
// matters.
float Inside(Vec2) {
    return -1e6f;
}

struct Sky {
    Colour top, bottom;
};

// Outside the evening the design's own colours are used. In the evening a night design only gets
// darker, while a day design moves 65% towards blue at the top and 70% towards orange at the
// bottom.
Sky SkyFor(const CharacterDesign& design, Mood mood) {
    if (mood != Mood::Evening) {
        return {design.skyTop, design.skyBottom};
    }
    if (design.night) {
        return {Darker(design.skyTop, 0.4f), Darker(design.skyBottom, 0.3f)};
    }
    return {Mix(design.skyTop, Colour::Hex(0x3b3f86), 0.65f),
            Mix(design.skyBottom, Colour::Hex(0xf7a36b), 0.7f)};
}

Colour LandColour(Colour c, Mood mood) {
    return mood == Mood::Evening ? Mix(c, Colour::Hex(0x2a2350), 0.35f) : c;
}

void PaintSky(Canvas& canvas, const Sky& sky) {
    // The bottom colour is reached at y 700, lower than the crests of the hills.
    canvas.Fill(kWhole, Inside, [&](Vec2 p) { return Mix(sky.top, sky.bottom, p.y / 700.0f); });
}

void PaintRays(Canvas& canvas) {
    const Vec2 centre{500, 450};
    canvas.Fill(kWhole, Inside, [&](Vec2 p) {
        const Vec2 d = p - centre;
        const float angle = std::atan2(d.y, d.x);
        // Twelve waves fit in a full turn, giving a ray every 30 degrees. The factor must be
        // whole: atan2 jumps from pi to -pi on the left, and only then does the cosine agree on
        // both sides, leaving no seam.
        const float wedge = 0.5f + 0.5f * std::cos(angle * 12);
        const float fade = std::clamp(1.0f - Length(d) / 900.0f, 0.0f, 1.0f);
        // Squaring the wedge narrows the rays. Opacity falls from 0.35 at the centre of a ray to 0
        // at distance 900, so halfway out, at 450, it is 0.175.
        return Colour{1, 0.97f, 0.85f, 0.35f * wedge * wedge * fade};
    });
}

// The wide, faint halo goes first and the solid disc on top of it. The halo's box reaches 140 past
// its circle to leave room for the soft edge of 110.
void PaintSun(Canvas& canvas, Vec2 c, Colour colour) {
    canvas.Fill(
        Box::Around(c, 260, 260), [&](Vec2 p) { return sdf::Circle(p, c, 120); }, colour.WithAlpha(0.3f),
        110);
    canvas.Fill(
        Box::Around(c, 80, 80), [&](Vec2 p) { return sdf::Circle(p, c, 68); }, colour);
}

void PaintMoonAndStars(Canvas& canvas, Random& random, int stars) {
    for (int i = 0; i < stars; ++i) {
        const Vec2 c{random.Range(10, 990), random.Range(10, 560)};
        const float r = random.Range(1.2f, 3.6f);
        canvas.Fill(
            Box::Around(c, 8, 8), [&](Vec2 p) { return sdf::Circle(p, c, r); },
            Colour{1, 1, 0.9f, random.Range(0.4f, 1.0f)}, 0.8f);
    }
    const Vec2 moon{790, 200};
    const Colour light = Colour::Hex(0xfff3c4);
    canvas.Fill(
        Box::Around(moon, 220, 220), [&](Vec2 p) { return sdf::Circle(p, moon, 95); }, light.WithAlpha(0.22f),
        90);
    canvas.Fill(
        Box::Around(moon, 80, 80),
        [&](Vec2 p) {
            // Cutting a circle shifted by (30, -20) out of the disc leaves a crescent open at the
            // upper right. It is about 44 thick at the lower left: 66 - (58 - 36), with 36 the
            // length of the shift.
            return sdf::Subtract(sdf::Circle(p, moon, 66), sdf::Circle(p, moon + Vec2{30, -20}, 58));
        },
        light);
}

// The four shapes are joined into one distance before filling. Filled one by one, the translucent
// colour would build up where they overlap. All lengths scale with size, and so does the box.
void PaintCloud(Canvas& canvas, Vec2 c, float size, Colour colour) {
    const auto cloud = [&](Vec2 p) {
        float d = sdf::RoundBox(p, c + Vec2{0, 18 * size}, 110 * size, 22 * size, 22 * size);
        d = sdf::Union(d, sdf::Circle(p, c + Vec2{-55 * size, 0}, 42 * size));
        d = sdf::Union(d, sdf::Circle(p, c + Vec2{5 * size, -22 * size}, 58 * size));
        return sdf::Union(d, sdf::Circle(p, c + Vec2{62 * size, 5 * size}, 38 * size));
    };
    canvas.Fill(Box::Around(c, 150 * size, 100 * size), cloud, colour);
}

// A rolling skyline whose height at x is base + the given waves.
template <class Height>
void PaintRidge(Canvas& canvas, Height height, Colour top, Colour bottom) {
    canvas.Fill(
        kWhole,
        [&](Vec2 p) {
            // Dividing the vertical gap by the square root of 1 + slope squared approximates the
            // distance to the slanted line, so the edge is equally soft on steep and flat parts.
            // At slope 1, a gap of 10 counts as about 7.1.
            const float slope = (height(p.x + 1) - height(p.x - 1)) / 2;
            return (height(p.x) - p.y) / std::sqrt(1 + slope * slope);
        },
        [&](Vec2 p) { return Mix(top, bottom, (p.y - 550) / 450); });
}

void PaintHills(Canvas& canvas, const CharacterDesign& design, Mood mood, const Sky& sky, Random& random) {
    // Both ridges use the two phases, but in swapped places, so their waves do not run in step.
    const float s1 = random.Range(0, 6.28f), s2 = random.Range(0, 6.28f);
    const Colour far = Mix(LandColour(design.landFar, mood), sky.bottom, 0.35f);
    const Colour near = LandColour(design.landNear, mood);
    PaintRidge(
        canvas,
        [&](float x) { return 610 + 38 * std::sin(x * 0.0065f + s1) + 18 * std::sin(x * 0.019f + s2); }, far,
        Darker(far, 0.1f));
    PaintRidge(
        canvas,
        [&](float x) { return 735 + 42 * std::sin(x * 0.005f + s2) + 14 * std::sin(x * 0.023f + s1); }, near,
        Darker(near, 0.25f));
    for (int i = 0; i < 9; ++i) {
        const float x = random.Range(0, 1000);
        // Repeats the formula of the near ridge plus 6, and must change along with it. The centre
        // sits 6 below the crest, so a bush of radius 20 rises 14 above it.
        const float y = 735 + 42 * std::sin(x * 0.005f + s2) + 14 * std::sin(x * 0.023f + s1) + 6;
        const float r = random.Range(18, 34);
        canvas.Fill(
            Box::Around({x, y}, r + 2, r + 2),
            [&](Vec2 p) {
                return sdf::Circle(p, {x, y}, r);
            },
            Darker(near, 0.18f));
    }
}

void PaintSea(Canvas& canvas, const CharacterDesign& design, Mood mood, const Sky& sky, Random& random) {
    const float horizon = 600;
    const Colour far = Mix(LandColour(design.landFar, mood), sky.bottom, 0.25f);
    const Colour near = LandColour(design.landNear, mood);
    canvas.Fill(
        Box{0, horizon - 40, 1000, 1000}, [&](Vec2 p) { return horizon - p.y; },
        [&](Vec2 p) { return Mix(far, near, (p.y - horizon) / 400); });
    canvas.Fill(
        Box{120, horizon - 40, 330, horizon},
        [&](Vec2 p) {
            // The ellipse is centred on the horizon and cut to the part above it, which leaves an
            // island standing on the water.
            return sdf::Intersect(sdf::Ellipse(p, {225, horizon}, 105, 32), p.y - horizon);
        },
        Mix(far, Colour::Hex(0x2f5f6f), 0.5f));
    const Colour glint = Lighter(sky.bottom, 0.6f).WithAlpha(0.7f);
    for (int i = 0; i < 70; ++i) {
        const float y = random.Range(horizon + 8, 1000);
        const float x = random.Range(-50, 1050);
        // Half the length of a glint, which grows towards the viewer: the factor is about 0.63 at
        // y 608 and 1.93 at y 1000.
        const float len = random.Range(12, 40) * (0.6f + (y - horizon) / 300);
        canvas.Fill(
            Box{x - len - 6, y - 6, x + len + 6, y + 6},
            [&](Vec2 p) {
                return sdf::Segment(p, {x - len, y}, {x + len, y}, 1.8f);
            },
            glint);
    }
}

void PaintBamboo(Canvas& canvas, const CharacterDesign& design, Mood mood, Random& random) {
    for (int i = 0; i < 11; ++i) {
        const float x = random.Range(0, 1000);
        // Half the width of the stalk. The gradient below runs from 0 at its left edge to 1 at its
        // right edge, which makes it look round.
        const float w = random.Range(14, 26);
        const Colour stalk =
            Mix(LandColour(design.landFar, mood), LandColour(design.landNear, mood), random.Next());
        canvas.Fill(
            Box{x - w - 2, 0, x + w + 2, 1000}, [&](Vec2 p) { return std::abs(p.x - x) - w; },
            [&](Vec2 p) { return Mix(Lighter(stalk, 0.15f), stalk, (p.x - x + w) / (2 * w)); });
        for (float y = random.Range(40, 160); y < 1000; y += random.Range(110, 170)) {
            canvas.Fill(
                Box{x - w - 4, y - 5, x + w + 4, y + 5},
                [&](Vec2 p) {
                    return sdf::Segment(p, {x - w, y}, {x + w, y}, 2.5f);
                },
                Darker(stalk, 0.3f));
            // Each joint draws a side for its leaf before the loop draws the gap to the next
            // joint. The sign moves the leaf off the stalk and also mirrors its tilt.
            const float side = random.Next() < 0.5f ? -1.0f : 1.0f;
            const Vec2 leaf{x + side * (w + 45), y - 20};
            const float angle = side * 0.5f;
            canvas.Fill(
                Box::Around(leaf, 60, 60),
                [&](Vec2 p) { return sdf::RotatedEllipse(p, leaf, 52, 10, angle); }, Lighter(stalk, 0.1f));
        }
    }
}

void PaintTown(Canvas& canvas, const CharacterDesign& design, Mood mood, Random& random) {
    const Colour wall = LandColour(design.landFar, mood);
    const Colour roof = LandColour(design.landNear, mood);
    const bool lit = design.night || mood == Mood::Evening;
    // The step depends on the width of the house just drawn, so x advances at the end of the body.
    // Starting at -30 and running to 1030 leaves no bare strip at either side.
    for (float x = -30; x < 1030;) {
        const float w = random.Range(45, 80);
        const float top = random.Range(640, 720);
        const Vec2 c{x + w, (top + 1000) / 2};
        canvas.Fill(
            Box{x, top, x + 2 * w, 1000}, [&](Vec2 p) { return sdf::RoundBox(p, c, w, (1000 - top) / 2, 3); },
            wall);
        canvas.Fill(
            Box{x - 14, top - 60, x + 2 * w + 14, top + 4},
            [&](Vec2 p) {
                return sdf::Triangle(p, {x - 12, top + 2}, {x + w, top - 55}, {x + 2 * w + 12, top + 2});
            },
            roof);
        // One window every 60 units: a wall with its top at 700 gets four, at 730, 790, 850 and
        // 910. The sideways shift of at most 0.4 w keeps even the narrowest house's windows inside
        // the wall.
        for (float wy = top + 30; wy < 960; wy += 60) {
            const Vec2 wc{x + w + random.Range(-w * 0.4f, w * 0.4f), wy};
            const Colour window = lit ? Colour::Hex(0xffd66b) : Lighter(wall, 0.35f);
            canvas.Fill(
                Box::Around(wc, 14, 14), [&](Vec2 p) { return sdf::RoundBox(p, wc, 9, 11, 2); }, window);
        }
        x += 2 * w + random.Range(4, 20);
    }
}

}  // namespace

void PaintBackdrop(Canvas& canvas, const CharacterDesign& design, Mood mood) {
    Random random(design.seed);
    const Sky sky = SkyFor(design, mood);
    PaintSky(canvas, sky);
    // The rays use no random numbers, so a design's layout is the same with and without them.
    if (mood == Mood::Complete) {
        PaintRays(canvas);
    }
    if (design.night || mood == Mood::Evening) {
        PaintMoonAndStars(canvas, random, design.night ? 90 : 40);
    } else {
        // The side is drawn even when rain hides the sun, because it also places the clouds: with
        // the sun at x 190 they start at 480, with the sun at 810 they end at 520, clear of the
        // disc.
        const bool sunOnTheLeft = random.Next() < 0.5f;
        if (design.particles != Particles::Rain) {
            PaintSun(canvas, {sunOnTheLeft ? 190.0f : 810.0f, random.Range(160, 240)}, Colour::Hex(0xfff6da));
        }
        const int clouds = design.particles == Particles::Rain ? 5 : 2;
        for (int i = 0; i < clouds; ++i) {
            const float x = sunOnTheLeft ? random.Range(480, 900) : random.Range(100, 520);
            PaintCloud(canvas, {x, random.Range(110, 380)}, random.Range(0.55f, 1.1f),
                       Colour{1, 1, 1, 0.85f});
        }
    }
    // The land comes last so that it covers the lower part of the sky and whatever reaches below
    // the skyline.
    switch (design.land) {
        case Land::Hills:
            PaintHills(canvas, design, mood, sky, random);
            break;
        case Land::Sea:
            PaintSea(canvas, design, mood, sky, random);
            break;
        case Land::Bamboo:
            PaintBamboo(canvas, design, mood, random);
            break;
        case Land::Town:
            PaintTown(canvas, design, mood, random);
            break;
    }
}

}  // namespace samplepack
