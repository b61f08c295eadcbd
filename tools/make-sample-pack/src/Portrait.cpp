/*
 * Paints one character's bust onto a canvas by stacking shapes given as distance functions, which
 * are negative inside a shape and positive outside. The scene is about 1000 units wide, with x 500
 * as its middle line and y growing downwards. PaintPortrait calls the painters from back to front,
 * so whatever comes later hides what lies beneath it. The shape functions only measure a point;
 * the painters hand them to the canvas with a bounding box and a colour. The design supplies
 * colours, hair, outfit, accessory and a seed for the fringe and eye size, while the mood changes
 * only eyes and mouth.
 */
#include "Picture.h"

#include <cmath>

namespace samplepack {
namespace {

constexpr float kLine = 4.5f;  // outline width in scene units
const Colour kSkin = Colour::Hex(0xfde5d6);
const Colour kSkinShadow = Colour::Hex(0xf4c4b4);
const Colour kSkinLine = Colour::Hex(0xc58a7c);
const Colour kWhite = Colour::Hex(0xffffff);

// Outlines derive from the fill they surround, so a design needs no line colours of its own.
Colour LineOf(Colour c) {
    return Darker(c, 0.5f);
}

// The face: an egg, narrower towards the chin.
float Head(Vec2 p) {
    // t is 0 down to y 430 and 1 at the chin, y 635, where the half-width has shrunk from 178 to
    // 178 * 0.76, about 135. Squaring t starts the taper gently: halfway down, only 6 % is gone.
    const float t = std::max(0.0f, (p.y - 430) / 205);
    return sdf::Ellipse(p, {500, 430}, 178 * (1 - 0.24f * t * t), 205);
}

// Spans y 580 to 750. The face later hides the upper end, and the lower end reaches past
// kShoulder, so no gap opens above the clothes.
float Neck(Vec2 p) {
    return sdf::RoundBox(p, {500, 665}, 45, 85, 34);
}

// The top of this ellipse, 1012 - 276 = 736, equals kShoulder, from which the clothes are placed,
// so the two have to change together.
float Body(Vec2 p) {
    return sdf::Ellipse(p, {500, 1012}, 345, 276);
}

// Reflects x about the middle line. Taking the smaller of p.x and its mirror folds the right half
// onto the left: x 700 is measured as 300, and one shape yields a matching pair.
float Mirror(Vec2 p) {
    return 1000 - p.x;
}

// ---- hair --------------------------------------------------------------------------------------

float HairBack(Vec2 p, HairStyle style) {
    switch (style) {
        case HairStyle::Long:
            return sdf::Union(sdf::Ellipse(p, {500, 440}, 240, 252),
                              sdf::RoundBox(p, {500, 700}, 236, 225, 110));
        case HairStyle::Bob:
            return sdf::Union(sdf::Ellipse(p, {500, 445}, 238, 245),
                              sdf::RoundBox(p, {500, 575}, 236, 105, 70));
        case HairStyle::TwinTails: {
            const Vec2 q{std::min(p.x, Mirror(p)), p.y};
            return sdf::Union(sdf::Ellipse(p, {500, 430}, 222, 232),
                              sdf::RotatedEllipse(q, {262, 640}, 78, 250, 0.18f));
        }
        case HairStyle::Ponytail:
            return sdf::Union(sdf::Ellipse(p, {500, 430}, 222, 232),
                              sdf::Union(sdf::RotatedEllipse(p, {705, 470}, 70, 175, -0.55f),
                                         sdf::RotatedEllipse(p, {760, 700}, 62, 190, 0.12f)));
        case HairStyle::Short:
            return sdf::Ellipse(p, {500, 430}, 220, 230);
        // Only a cap here, because the braid itself is painted later, in front of the clothes.
        case HairStyle::SideBraid:
            return sdf::Ellipse(p, {500, 440}, 228, 240);
    }
    // Far outside at every point, so a style without a case paints nothing.
    return 1e6f;
}

// The spiky lower edge of the fringe at x.
float FringeEdge(float x, std::uint32_t seed) {
    // Measures x in strands 62 units wide. With seed % 5 at 0 the middle of a strand lies at x
    // 500; each further step shifts the pattern by 0.19 of a strand.
    const float u = (x - 500) / 62 + 0.5f + static_cast<float>(seed % 5) * 0.19f;
    const float strand = std::floor(u);
    // The sine serves as a repeatable pseudo-random value per strand, so a tip hangs 72 to 100 %
    // of 88 units. With seed 0 and x 500, strand is 0 and tip is 1, and the edge lies at 328 + 88
    // * 0.72, about 391.
    const float variation = 0.72f + 0.28f * std::fabs(std::sin(strand * 12.9898f + static_cast<float>(seed)));
    const float tip = 1 - std::pow(std::fabs(2 * (u - strand) - 1), 1.6f);
    // Stays 0 within 120 units of the middle and reaches 1 at 190, which lowers the fringe by up
    // to 70 at the temples.
    const float side = std::clamp((std::fabs(x - 500) - 120) / 70, 0.0f, 1.0f);
    return 328 + 88 * tip * variation + 70 * side * side;
}

float Fringe(Vec2 p, std::uint32_t seed) {
    const float cap = sdf::Ellipse(p, {500, 408}, 200, 222);
    const float edge = FringeEdge(p.x, seed);
    // p.y - edge is a vertical distance, too long where the edge is steep. Dividing by the root
    // gives roughly the perpendicular one: at slope 2 it shrinks by a factor of about 2.24.
    // Without this the outline would thin out along the spikes.
    const float slope = (FringeEdge(p.x + 1, seed) - FringeEdge(p.x - 1, seed)) / 2;
    return sdf::Intersect(cap, (p.y - edge) / std::sqrt(1 + slope * slope));
}

float SideLocks(Vec2 p, HairStyle style) {
    const Vec2 q{std::min(p.x, Mirror(p)), p.y};
    // This is a half-length, and the centre lies three quarters of it below y 420. Both kinds of
    // lock therefore start at nearly the same height, about y 391 and 379, but end near 621 and
    // 709.
    const float length = style == HairStyle::Short || style == HairStyle::Bob ? 115.0f : 165.0f;
    return sdf::RotatedEllipse(q, {333, 420 + length * 0.75f}, 30, length, 0.07f);
}

float Braid(Vec2 p) {
    float d = 1e6f;
    for (int i = 0; i < 6; ++i) {
        // Each knot sits 58 below the one before, less than its own height of about 68, so they
        // overlap into one braid. The last centre is (293, 890), just above the tie.
        const Vec2 c{338 - i * 9.0f, 600 + i * 58.0f};
        d = sdf::Union(d, sdf::RotatedEllipse(p, c, 40 - i * 2.0f, 34, 0.35f));
    }
    return d;
}

Colour HairPaint(const CharacterDesign& design, Vec2 p) {
    // The shade depends on the scene height alone, light at y 200 and dark at y 900, so locks,
    // fringe and braid match where they meet.
    return Mix(Lighter(design.hairColour, 0.12f), Darker(design.hairColour, 0.18f), (p.y - 200) / 700);
}

void PaintHairBehind(Canvas& canvas, const CharacterDesign& design) {
    const auto back = [&](Vec2 p) { return HairBack(p, design.hair); };
    // The shape grown by kLine goes down first in the line colour. The second fill, at true size,
    // leaves a rim of 4.5 units showing as the outline; in the other order the line colour would
    // bury the gradient.
    canvas.Fill(
        Box{150, 150, 900, 1000}, [&](Vec2 p) { return back(p) - kLine; }, LineOf(design.hairColour));
    canvas.Fill(Box{150, 150, 900, 1000}, back, [&](Vec2 p) { return Darker(HairPaint(design, p), 0.12f); });
}

// The locks come first, the fringe covers their upper ends, and braid or ties follow. Each piece
// is outlined and filled before the next, so the line of the upper piece shows where two overlap.
void PaintHairInFront(Canvas& canvas, const CharacterDesign& design) {
    const Colour line = LineOf(design.hairColour);
    const auto paint = [&](Vec2 p) { return HairPaint(design, p); };
    const auto locks = [&](Vec2 p) { return SideLocks(p, design.hair); };
    canvas.Fill(
        Box{280, 380, 720, 800}, [&](Vec2 p) { return locks(p) - kLine; }, line);
    canvas.Fill(Box{280, 380, 720, 800}, locks, paint);
    const auto fringe = [&](Vec2 p) { return Fringe(p, design.seed); };
    canvas.Fill(
        Box{290, 180, 710, 520}, [&](Vec2 p) { return fringe(p) - kLine; }, line);
    canvas.Fill(Box{290, 180, 710, 520}, fringe, paint);
    // A ring of shine across the crown.
    canvas.Fill(
        Box{330, 220, 670, 340},
        [&](Vec2 p) {
            // The ring peaks at y 272 and is cut at 318, which leaves an arc from about x 402 to
            // 598. Clipping to the fringe keeps the shine off the forehead.
            return sdf::Intersect(sdf::Intersect(fringe(p), sdf::Ring(p, {500, 400}, 128, 9)), p.y - 318);
        },
        Colour{1, 1, 1, 0.38f});
    if (design.hair == HairStyle::SideBraid) {
        canvas.Fill(
            Box{240, 540, 420, 960}, [&](Vec2 p) { return Braid(p) - kLine; }, line);
        canvas.Fill(Box{240, 540, 420, 960}, Braid, paint);
        const Vec2 tie{288, 925};
        canvas.FillOutlined(
            Box::Around(tie, 30, 30), [&](Vec2 p) { return sdf::Circle(p, tie, 17); }, design.accent,
            LineOf(design.accent), 3);
    }
    if (design.hair == HairStyle::TwinTails) {
        for (const float x : {305.0f, 695.0f}) {
            const Vec2 tie{x, 360};
            canvas.FillOutlined(
                Box::Around(tie, 34, 34), [&](Vec2 p) { return sdf::Circle(p, tie, 22); }, design.accent,
                LineOf(design.accent), 3);
        }
    }
}

// ---- clothes -----------------------------------------------------------------------------------

constexpr float kShoulder = 736;  // top of the shoulders

void PaintBow(Canvas& canvas, Vec2 c, float size, Colour colour) {
    const auto bow = [&](Vec2 p) {
        // The offsets scale with size while the outline stays 3.5 wide. Subtracting 6 * size grows
        // the triangles and rounds their corners, so the wings reach 86 * size sideways, inside
        // the box's 100 * size. At size 0.55 that leaves 7.7 units for the outline.
        const float left = sdf::Triangle(p, c, c + Vec2{-80, -38} * size, c + Vec2{-74, 40} * size);
        const float right = sdf::Triangle(p, c, c + Vec2{80, -38} * size, c + Vec2{74, 40} * size);
        return sdf::Union(sdf::Union(left, right) - 6 * size, sdf::Circle(p, c, 19 * size));
    };
    canvas.FillOutlined(Box::Around(c, 100 * size, 60 * size), bow, colour, LineOf(colour), 3.5f);
    canvas.Fill(
        Box::Around(c, 20 * size, 20 * size), [&](Vec2 p) { return sdf::Circle(p, c, 12 * size); },
        Lighter(colour, 0.25f));
}

// Paints skin over the garment and the neck's lower edge, so it has to follow Body and Neck and
// come before the collar that trims its sides.
void PaintNeckline(Canvas& canvas, float depth) {
    canvas.Fill(
        Box{420, kShoulder - 20, 580, kShoulder + depth + 10},
        [&](Vec2 p) {
            return sdf::Triangle(p, {434, kShoulder - 4}, {566, kShoulder - 4}, {500, kShoulder + depth});
        },
        kSkin);
}

void PaintSailor(Canvas& canvas, const CharacterDesign& design) {
    const float depth = 110;
    PaintNeckline(canvas, depth);
    for (const float side : {-1.0f, 1.0f}) {
        // Both bands end at the same point on the middle line; the bow, centred 4 units above it
        // and painted last, covers the join.
        const Vec2 top{500 + side * 96, kShoulder + 2}, bottom{500, kShoulder + depth + 12};
        canvas.FillOutlined(
            Box{380, kShoulder - 30, 620, kShoulder + 160},
            [&](Vec2 p) { return sdf::Segment(p, top, bottom, 19); }, kWhite, LineOf(design.outfitColour), 3);
        canvas.Fill(
            Box{380, kShoulder - 30, 620, kShoulder + 160},
            [&](Vec2 p) {
                // Moving the top 8 outwards and the bottom 10 down keeps the stripe parallel to
                // the band, about 6 units off its middle line.
                return sdf::Segment(p, top + Vec2{side * 8, 0}, bottom + Vec2{0, 10}, 3.5f);
            },
            design.accent);
    }
    PaintBow(canvas, {500, kShoulder + depth + 8}, 0.9f, design.accent);
}

// The collar crosses left over right: the under side ends at the crossing.
void PaintKimono(Canvas& canvas, const CharacterDesign& design) {
    PaintNeckline(canvas, 105);
    const Colour under = Colour::Hex(0xf6f0e6);
    const Vec2 crossing{500, kShoulder + 110};
    const Box area{380, kShoulder - 30, 620, 1000};
    canvas.FillOutlined(
        area,
        [&](Vec2 p) {
            return sdf::Segment(p, {436, kShoulder + 2}, crossing, 21);
        },
        under, LineOf(design.outfitColour), 3);
    canvas.FillOutlined(
        area,
        [&](Vec2 p) {
            // At the height of the crossing, y 846, the middle of this band is at about x 507, so
            // it covers the end of the under band.
            return sdf::Segment(p, {564, kShoulder + 2}, {420, 1010}, 21);
        },
        under, LineOf(design.outfitColour), 3);
    canvas.Fill(
        area,
        [&](Vec2 p) {
            return sdf::Segment(p, {564, kShoulder + 2}, {420, 1010}, 6);
        },
        Lighter(design.accent, 0.2f));
    canvas.FillOutlined(
        Box{250, 930, 750, 1000}, [&](Vec2 p) { return sdf::Intersect(Body(p), std::abs(p.y - 975) - 30); },
        design.accent, LineOf(design.accent), 3);
}

void PaintBlouse(Canvas& canvas, const CharacterDesign& design) {
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 c{500 + side * 50, kShoulder + 16};
        // side flips both the offset and the tilt, which makes the two collar leaves mirror images
        // of each other.
        canvas.FillOutlined(
            Box::Around(c, 80, 60), [&](Vec2 p) { return sdf::RotatedEllipse(p, c, 60, 29, side * 0.38f); },
            kWhite, LineOf(design.outfitColour), 3.5f);
    }
    PaintBow(canvas, {500, kShoulder + 30}, 0.55f, design.accent);
    for (const float dy : {105.0f, 170.0f}) {
        const Vec2 button{500, kShoulder + dy};
        canvas.FillOutlined(
            Box::Around(button, 14, 14), [&](Vec2 p) { return sdf::Circle(p, button, 8); },
            Lighter(design.outfitColour, 0.6f), LineOf(design.outfitColour), 2.5f);
    }
}

void PaintHoodie(Canvas& canvas, const CharacterDesign& design) {
    const Colour hood = Darker(design.outfitColour, 0.15f);
    canvas.FillOutlined(
        Box{300, kShoulder - 50, 700, kShoulder + 60},
        [&](Vec2 p) {
            // The neck is already on the canvas. Cutting it out of the hood, grown by 8, leaves it
            // visible together with its outline.
            return sdf::Subtract(sdf::Ellipse(p, {500, kShoulder + 6}, 185, 48), Neck(p) - 8);
        },
        hood, LineOf(design.outfitColour), 3.5f);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 top{500 + side * 42, kShoulder + 30}, end{500 + side * 50, kShoulder + 135};
        canvas.Fill(
            Box{420, kShoulder + 20, 580, kShoulder + 160},
            [&](Vec2 p) { return sdf::Segment(p, top, end, 4.5f); }, kWhite);
        canvas.FillOutlined(
            Box::Around(end, 16, 16), [&](Vec2 p) { return sdf::Circle(p, end, 9); }, design.accent,
            LineOf(design.accent), 2.5f);
    }
    // A Go stone badge on the chest.
    const Vec2 badge{640, kShoulder + 135};
    canvas.FillOutlined(
        Box::Around(badge, 40, 40), [&](Vec2 p) { return sdf::Circle(p, badge, 30); }, Colour::Hex(0x22222a),
        kWhite, 4);
    canvas.Fill(
        Box::Around(badge, 30, 30),
        [&](Vec2 p) {
            return sdf::Circle(p, badge + Vec2{-9, -10}, 8);
        },
        Colour{1, 1, 1, 0.5f}, 4);
}

void PaintClothes(Canvas& canvas, const CharacterDesign& design) {
    // The neck goes over the body, its shadow over the neck, and the outfit's details over both.
    canvas.FillOutlined(Box{150, kShoulder - 10, 850, 1000}, Body, design.outfitColour,
                        LineOf(design.outfitColour), kLine);
    canvas.FillOutlined(Box{430, 560, 570, kShoulder + 30}, Neck, kSkin, kSkinLine, kLine);
    canvas.Fill(
        Box{430, 580, 570, 700},
        [](Vec2 p) {
            // The shadow reaches down to y 661 and the face later covers it as far as the chin at
            // 635, so about 26 units stay visible on the middle line.
            return sdf::Intersect(Neck(p), sdf::Ellipse(p, {500, 625}, 80, 36));
        },
        kSkinShadow, 6);
    switch (design.outfit) {
        case Outfit::Sailor:
            PaintSailor(canvas, design);
            break;
        case Outfit::Kimono:
            PaintKimono(canvas, design);
            break;
        case Outfit::Blouse:
            PaintBlouse(canvas, design);
            break;
        case Outfit::Hoodie:
            PaintHoodie(canvas, design);
            break;
    }
}

// ---- face --------------------------------------------------------------------------------------

// An eye drawn at unit size around its centre and scaled by `size`.
void PaintOpenEye(Canvas& canvas, const CharacterDesign& design, Vec2 c, float side, float lookX,
                  float size) {
    const Colour lash = Darker(design.hairColour, 0.72f);
    // Lets the eye's shapes be written at unit size. A point is moved into unit space, measured
    // there, and the distance multiplied back into scene units: at size 0.9 a point 45 from the
    // centre is measured at 50, and a result of 10 becomes 9. The shape is captured by value
    // because the returned function outlives this call.
    const auto scaled = [c, size](auto distance) {
        return [c, size, distance](Vec2 p) { return distance(c + (p - c) * (1 / size)) * size; };
    };
    const Box area = Box::Around(c, 80 * size, 80 * size);
    // The lid circle peaks 40 above the centre and the white ellipse 50, so intersecting them
    // flattens the top of the eye.
    const auto lid = [c](Vec2 p) { return sdf::Circle(p, c + Vec2{0, 14}, 54); };
    const auto white = [c, lid](Vec2 p) { return sdf::Intersect(sdf::Ellipse(p, c, 44, 50), lid(p)); };
    const Vec2 iris = c + Vec2{lookX, 8};
    canvas.Fill(area, scaled(white), kWhite);
    // Clipping to the white holds the iris inside the eye when lookX moves it. Even at rest its
    // lower end, 8 + 43 = 51 below the centre, would pass the white's 50.
    canvas.Fill(area, scaled([&](Vec2 p) { return sdf::Intersect(sdf::Ellipse(p, iris, 33, 43), white(p)); }),
                [&](Vec2 p) {
                    // The colour function receives unscaled points, unlike the shapes, so size has
                    // to appear here: darkest 30 * size above the centre, lightest 50 * size below
                    // it.
                    return Mix(Darker(design.eyeColour, 0.45f), Lighter(design.eyeColour, 0.3f),
                               (p.y - c.y + 30 * size) / (80 * size));
                });
    canvas.Fill(area, scaled([&](Vec2 p) {
                    return sdf::Intersect(sdf::Ellipse(p, iris + Vec2{0, 4}, 15, 21), white(p));
                }),
                Darker(design.eyeColour, 0.7f));
    // The highlights ignore side, so both eyes look lit from the same direction.
    canvas.Fill(area, scaled([&](Vec2 p) { return sdf::Circle(p, iris + Vec2{-12, -14}, 11); }), kWhite);
    canvas.Fill(area, scaled([&](Vec2 p) {
                    return sdf::Circle(p, iris + Vec2{13, 22}, 5);
                }),
                kWhite.WithAlpha(0.85f));
    canvas.Fill(
        area, scaled([&](Vec2 p) {
            // Shares centre and radius with lid, so the lash follows the cut edge of the white; a
            // change to one needs the same change to the other.
            const float upper = sdf::Intersect(sdf::Ring(p, c + Vec2{0, 14}, 54, 6.5f), p.y - (c.y - 6));
            const float wing = sdf::Segment(p, c + Vec2{side * 46, -18}, c + Vec2{side * 62, -30}, 5);
            return sdf::Union(upper, wing);
        }),
        lash);
    canvas.Fill(area, scaled([&](Vec2 p) {
                    // A short arc under the eye: the ring's lowest point is 82 - 30 = 52 below the
                    // centre, just past the white, and the arc extends 24 to either side.
                    return sdf::Intersect(sdf::Ring(p, c + Vec2{0, -30}, 82, 2.2f),
                                          sdf::Intersect(p.y - (c.y + 60), std::abs(p.x - c.x) - 24));
                }),
                lash.WithAlpha(0.6f));
}

void PaintHappyEye(Canvas& canvas, const CharacterDesign& design, Vec2 c) {
    const Colour lash = Darker(design.hairColour, 0.72f);
    canvas.Fill(
        Box::Around(c, 60, 60),
        [&](Vec2 p) {
            // Keeps the upper half of the ring, an arch that rises 12 above the eye's centre and
            // ends 22 below it.
            return sdf::Intersect(sdf::Ring(p, c + Vec2{0, 22}, 34, 6), p.y - (c.y + 22));
        },
        lash);
}

void PaintMouth(Canvas& canvas, Mood mood) {
    if (mood == Mood::Complete) {
        const auto mouth = [](Vec2 p) {
            // 584 - p.y is negative below y 584, which gives the open mouth its straight upper
            // edge. The tongue is intersected with this shape so that it cannot spill over the
            // lip.
            return sdf::Intersect(sdf::Ellipse(p, {500, 586}, 34, 32), 584 - p.y);
        };
        canvas.FillOutlined(Box{450, 570, 550, 630}, mouth, Colour::Hex(0x9a3040), Colour::Hex(0x6a2030),
                            2.5f);
        canvas.Fill(
            Box{450, 570, 550, 630},
            [&](Vec2 p) {
                return sdf::Intersect(sdf::Ellipse(p, {500, 614}, 20, 12), mouth(p));
            },
            Colour::Hex(0xee8a96));
        return;
    }
    canvas.Fill(
        Box{450, 540, 550, 620},
        [](Vec2 p) {
            // Only the ring's lowest part, from y 580 to about 586, remains: a smile some 36 units
            // wide.
            return sdf::Intersect(sdf::Ring(p, {500, 556}, 30, 3.4f), 580 - p.y);
        },
        Colour::Hex(0xa24b52));
}

void PaintFace(Canvas& canvas, const CharacterDesign& design, Mood mood) {
    // The ears come before the head, which then covers their inner parts.
    for (const float x : {323.0f, 677.0f}) {
        canvas.FillOutlined(
            Box::Around({x, 480}, 40, 55),
            [&](Vec2 p) {
                return sdf::Ellipse(p, {x, 480}, 27, 42);
            },
            kSkin, kSkinLine, kLine);
    }
    canvas.FillOutlined(Box{300, 200, 700, 660}, Head, kSkin, kSkinLine, kLine);
    // The fringe's shadow on the forehead.
    canvas.Fill(
        Box{300, 300, 700, 560},
        [&](Vec2 p) { return sdf::Intersect(Head(p) + 2, p.y - FringeEdge(p.x, design.seed) - 20); },
        kSkinShadow, 5);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 eye{500 + side * 84, 492};
        if (mood == Mood::Complete) {
            PaintHappyEye(canvas, design, eye);
        } else {
            // Gives sizes from 0.9 to 1.1 in five steps; a seed of 7 leaves remainder 2 and size
            // 1.0.
            const float size = 0.9f + 0.05f * static_cast<float>(design.seed % 5);
            PaintOpenEye(canvas, design, eye, side, mood == Mood::Evening ? 7.0f : 0.0f, size);
        }
        const Vec2 cheek{500 + side * 118, 565};
        canvas.Fill(
            Box::Around(cheek, 70, 50), [&](Vec2 p) { return sdf::Ellipse(p, cheek, 34, 14); },
            Colour::Hex(0xff8f9c, 0.5f), 12);
    }
    canvas.Fill(
        Box{485, 530, 515, 565},
        [](Vec2 p) {
            return sdf::Segment(p, {502, 538}, {497, 550}, 2.6f);
        },
        kSkinLine.WithAlpha(0.8f));
    PaintMouth(canvas, mood);
}

void PaintBrows(Canvas& canvas, const CharacterDesign& design) {
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 c{500 + side * 84, 470};
        canvas.Fill(
            Box::Around(c, 60, 90),
            [&](Vec2 p) {
                // The ring peaks at y 400 and has dropped to about 410 at 36 units from its
                // middle, so the cut at 415 keeps the brow and removes the ring's lower arc.
                return sdf::Intersect(sdf::Ring(p, c, 70, 3.5f),
                                      sdf::Intersect(p.y - 415, std::abs(p.x - c.x) - 36));
            },
            Darker(design.hairColour, 0.6f).WithAlpha(0.55f));
    }
}

// ---- accessories -------------------------------------------------------------------------------

float Star(Vec2 p, Vec2 c, float r) {
    // Folded into one of the star's ten symmetric wedges, then the distance to one edge.
    const Vec2 k1{0.809016994f, -0.587785252f};
    // k1 and k2 are unit normals of the fold lines. The two steps below reflect a point that lies
    // on the positive side of a line and leave other points alone. Flipping y first makes the star
    // point upwards.
    const Vec2 k2{-k1.x, k1.y};
    Vec2 q{std::abs(p.x - c.x), c.y - p.y};
    q = q - k1 * (2 * std::max(Dot(k1, q), 0.0f));
    q = q - k2 * (2 * std::max(Dot(k2, q), 0.0f));
    q.x = std::abs(q.x);
    q.y -= r;
    // With the tip as origin, ba * r leads to the inner corner at 0.45 of the radius, or 16.2 for
    // r 36. That is why h, the nearest place on the edge, is clamped to 0 and r.
    const Vec2 ba = Vec2{-k1.y, k1.x} * 0.45f - Vec2{0, 1};
    const float h = std::clamp(Dot(q, ba) / Dot(ba, ba), 0.0f, r);
    const float side = q.y * ba.x - q.x * ba.y;
    return Length(q - ba * h) * (side > 0 ? 1.0f : -1.0f);
}

void PaintAccessory(Canvas& canvas, const CharacterDesign& design) {
    // Shared anchor of the pieces worn at one side of the hair; hairband and glasses have
    // positions of their own.
    const Vec2 at{642, 300};
    const Colour c = design.accent;
    switch (design.accessory) {
        case Accessory::Flower: {
            const auto flower = [&](Vec2 p) {
                float d = 1e6f;
                for (int i = 0; i < 5; ++i) {
                    // Steps of 72 degrees starting at -90, so the first petal points up. Petals
                    // end 5 units short of the centre, and the disc of radius 12 painted
                    // afterwards closes that hole.
                    const float a = i * 1.2566f - 1.5708f;
                    d = sdf::Union(d, sdf::Circle(p, at + Vec2{std::cos(a), std::sin(a)} * 27, 22));
                }
                return d;
            };
            canvas.FillOutlined(Box::Around(at, 70, 70), flower, Lighter(c, 0.35f), LineOf(c), 3.5f);
            canvas.Fill(
                Box::Around(at, 20, 20), [&](Vec2 p) { return sdf::Circle(p, at, 12); },
                Colour::Hex(0xffd84f));
            break;
        }
        case Accessory::Bow:
            PaintBow(canvas, at + Vec2{-10, -10}, 0.75f, c);
            break;
        case Accessory::Hairband:
            canvas.FillOutlined(
                Box{280, 180, 720, 420},
                [](Vec2 p) {
                    return sdf::Intersect(sdf::Ring(p, {500, 470}, 226, 13), p.y - 400);
                },
                c, LineOf(c), 3);
            break;
        case Accessory::StarClip:
            canvas.FillOutlined(
                Box::Around(at, 50, 50), [&](Vec2 p) { return Star(p, at, 36); }, Colour::Hex(0xffd84f),
                Colour::Hex(0xb08a20), 3);
            break;
        case Accessory::Glasses:
            for (const float side : {-1.0f, 1.0f}) {
                // Uses the same sideways offset of 84 as the eyes in PaintFace, so moving the eyes
                // means moving the lenses. The inner edges fall at x 478 and 522, exactly where
                // the bridge starts and ends.
                const Vec2 lens{500 + side * 84, 500};
                canvas.Fill(
                    Box::Around(lens, 70, 60), [&](Vec2 p) { return sdf::RoundBox(p, lens, 62, 48, 22); },
                    Colour{1, 1, 1, 0.12f});
                canvas.Fill(
                    Box::Around(lens, 75, 65),
                    [&](Vec2 p) { return std::abs(sdf::RoundBox(p, lens, 62, 48, 22)) - 3.5f; }, c);
            }
            canvas.Fill(
                Box{470, 480, 530, 510},
                [](Vec2 p) {
                    return sdf::Segment(p, {478, 494}, {522, 494}, 3.5f);
                },
                c);
            break;
        case Accessory::Leaf:
            canvas.FillOutlined(
                Box::Around(at, 60, 60), [&](Vec2 p) { return sdf::RotatedEllipse(p, at, 42, 18, -0.7f); }, c,
                LineOf(c), 3);
            canvas.Fill(
                Box::Around(at, 50, 50),
                [&](Vec2 p) {
                    return sdf::Segment(p, at - Vec2{30, -25}, at + Vec2{28, -24}, 2);
                },
                LineOf(c));
            break;
        case Accessory::MoonClip:
            canvas.FillOutlined(
                Box::Around(at, 50, 50),
                [&](Vec2 p) {
                    // The smaller circle, shifted up and to the right, bites out that side and
                    // leaves a crescent.
                    return sdf::Subtract(sdf::Circle(p, at, 32), sdf::Circle(p, at + Vec2{14, -10}, 27));
                },
                Colour::Hex(0xffe27a), Colour::Hex(0xb09030), 3);
            break;
    }
}

}  // namespace

// Long hair falls behind the shoulders because it precedes the clothes, and the face hides the top
// of the neck because it follows them. Brows come after the front hair so that they show through
// the fringe; clips and glasses go on top.
void PaintPortrait(Canvas& canvas, const CharacterDesign& design, Mood mood) {
    PaintHairBehind(canvas, design);
    PaintClothes(canvas, design);
    PaintFace(canvas, design, mood);
    PaintHairInFront(canvas, design);
    PaintBrows(canvas, design);
    PaintAccessory(canvas, design);
}

}  // namespace samplepack
