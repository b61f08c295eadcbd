/*
 * Paints Go stones by working out a surface normal for each pixel and lighting it from a fixed
 * direction. PaintStone turns a pixel into an offset in radii, SurfaceAt makes a normal of it, and
 * the shader for the stone's colour returns the tint, which is blended by edge coverage. The
 * shadow is a separate blurred disc that must be painted before its stone.
 */
#include "art/StoneArt.h"

#include <cmath>

namespace Scenes::Art {
namespace {

struct Vec {
    float x, y, z;
};

float Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec Normalised(Vec v) {
    const float length = std::sqrt(Dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

// Canvas y grows downwards, so negative x and y point to the upper left; z points at the viewer.
const Vec kLight = Normalised({-0.5f, -0.62f, 0.62f});
// Halfway between the light and the viewer: a normal along it gives the brightest highlight. It is
// built from kLight, which must therefore be defined first.
const Vec kHalfway = Normalised({kLight.x, kLight.y, kLight.z + 1});

struct Surface {
    Vec normal;
    float rim;  // 0 at the centre, 1 at the edge
};

// The stone is a flattened dome: normals tilt gently across the face and
// steeply only near the edge.
Surface SurfaceAt(float nx, float ny) {
    // Pixels on the soft edge can have centres just outside the circle; without the limit the
    // square root below would be of a negative number.
    const float r2 = std::min(nx * nx + ny * ny, 1.0f);
    const float height = std::sqrt(1 - r2);
    // Stretching the height flattens the dome: at half the radius the normal leans sideways by
    // about 0.34, where a sphere's would by 0.5.
    return {Normalised({nx, ny, 1.6f * height + 0.02f}), std::sqrt(r2)};
}

Rgb ShadeBlack(const Surface& s) {
    const float diffuse = std::max(0.0f, Dot(s.normal, kLight));
    const float facing = std::max(0.0f, Dot(s.normal, kHalfway));
    const Rgb slate = FromBytes(24, 24, 28);
    const Rgb sheen = FromBytes(150, 156, 168);
    // The high power makes a small bright spot, the low one a wide sheen around it.
    const float highlight = 0.85f * std::pow(facing, 36.0f) + 0.22f * std::pow(facing, 7.0f);
    // Light from the board, caught by the lower right rim.
    const float bounce = 0.12f * std::pow(s.rim, 6.0f) * std::max(0.0f, s.normal.x + s.normal.y);
    return slate * (0.55f + 0.7f * diffuse) + sheen * highlight + FromBytes(170, 120, 60) * bounce;
}

Rgb ShadeWhite(const Surface& s, float nx, float ny) {
    const float diffuse = std::max(0.0f, Dot(s.normal, kLight));
    const float facing = std::max(0.0f, Dot(s.normal, kHalfway));
    const Rgb shell = FromBytes(246, 244, 236);
    const Rgb shade = FromBytes(176, 178, 182);
    // Reaches full shell colour once diffuse passes about 0.83, so the lit side is even and
    // shading gathers on the far side.
    Rgb colour = Mix(shade, shell, std::min(1.0f, 0.32f + 0.82f * diffuse));
    // The faint growth lines of a clam shell, curving around a point below the
    // stone, unevenly spaced as a real shell's are.
    const float d = std::hypot(nx * 1.1f, ny - 1.9f);
    // The inner sine shifts the phase of the outer one, which makes the spacing uneven.
    const float stripe = 0.5f + 0.5f * std::sin(d * 31 + 1.7f * std::sin(d * 6.3f));
    colour = colour * (1 - 0.014f * stripe);
    colour = colour + Rgb{1, 1, 1} * (0.28f * std::pow(facing, 48.0f));
    // A slightly darker edge keeps the stone distinct on light wood.
    return colour * (1 - 0.2f * SmoothStep(0.86f, 1.0f, s.rim));
}

}  // namespace

void PaintStoneShadow(Canvas& canvas, float cx, float cy, float radius, float alpha) {
    const float sx = cx + radius * 0.05f, sy = cy + radius * 0.08f;
    const float blur = std::max(1.0f, radius * 0.08f);
    // The box must hold the blurred edge too, or the shadow would end in a straight cut.
    const float reach = radius + blur + 2;
    canvas.Fill(
        int(sx - reach), int(sy - reach), int(sx + reach) + 1, int(sy + reach) + 1, [&](float x, float y) {
            return Paint({0, 0, 0},
                         0.5f * alpha * SoftCoverage(CircleDistance(x, y, sx, sy, radius * 0.98f), blur));
        });
}

void PaintStone(Canvas& canvas, float cx, float cy, float radius, StoneColour colour, float alpha) {
    canvas.Fill(int(cx - radius) - 1, int(cy - radius) - 1, int(cx + radius) + 2, int(cy + radius) + 2,
                [&](float x, float y) {
                    const float coverage = EdgeCoverage(CircleDistance(x, y, cx, cy, radius));
                    // Skips the shading outside the stone; a fully clear source leaves the canvas
                    // as it was.
                    if (coverage <= 0) return Premultiplied{};
                    const float nx = (x - cx) / radius, ny = (y - cy) / radius;
                    const Surface surface = SurfaceAt(nx, ny);
                    const Rgb shaded =
                        colour == StoneColour::Black ? ShadeBlack(surface) : ShadeWhite(surface, nx, ny);
                    return Paint(shaded, alpha * coverage);
                });
}

Lumo::TexturePtr DrawStoneSprite(int sidePixels, StoneColour colour) {
    Canvas canvas(sidePixels, sidePixels);
    const float centre = sidePixels * 0.5f;
    // With a 100-pixel side the radius is 44.5, which leaves 5.5 pixels around the stone for the
    // shadow.
    const float radius = sidePixels * kStoneDiameterShare / 2;
    PaintStoneShadow(canvas, centre, centre, radius);
    PaintStone(canvas, centre, centre, radius, colour);
    return canvas.ToTexture();
}

}  // namespace Scenes::Art
