#include "art/WoodBoardArt.h"

#include "art/Noise.h"

#include <numbers>

namespace Scenes::Art {
namespace {

const Rgb kWoodLight = FromBytes(232, 188, 116);
const Rgb kWoodGrain = FromBytes(190, 132, 66);
const Rgb kInk = FromBytes(34, 24, 14);
constexpr float kInkAlpha = 0.9f;
constexpr float kIconInkAlpha = 0.7f;  // lines a pixel apart would turn a small board black

// How dark the grain is at (u, v), both 0..1 across the board: thin growth
// lines running down the board, gently wavering, over faint fibres.
float GrainAt(const ValueNoise& noise, float u, float v) {
    const float waver = (noise.Fractal(u * 2.5f, v * 0.9f, 4) - 0.5f) * 0.09f;
    // Growth rings are not evenly spaced: some years are wide, some narrow.
    const float ring = (u + waver) * 40 + 7 * noise.Fractal(u * 4, 0.5f, 3);
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    const float growth = std::pow(0.5f + 0.5f * std::cos(kTurn * ring), 6.0f);
    const float fine = std::pow(0.5f + 0.5f * std::cos(kTurn * ring * 3.1f + 1.3f), 3.0f);
    const float band = 0.5f + 0.5f * std::cos(kTurn * ring / 5.3f);
    const float fibre = noise.Fractal(u * 420, v * 9, 2);
    return 0.3f * growth + 0.08f * fine + 0.12f * band + 0.14f * fibre;
}

// Slightly lighter towards the top-left edges, darker towards the bottom-right,
// and a faint darkening towards the rim, so the board reads as a block of wood.
float EdgeLightAt(float u, float v) {
    const float rim = std::min(std::min(u, 1 - u), std::min(v, 1 - v));
    const float bevel = 1 - SmoothStep(0, 0.006f, rim);
    const bool nearTopOrLeft = std::min(u, v) <= std::min(1 - u, 1 - v);
    const float light = nearTopOrLeft ? 0.1f : -0.16f;
    const float vignette = -0.06f * SmoothStep(0.35f, 0.75f, std::hypot(u - 0.5f, v - 0.5f));
    return 1 + bevel * light + vignette;
}

void DrawLine(Canvas& canvas, float x0, float y0, float x1, float y1, float halfWidth) {
    // An axis-aligned bar from (x0, y0) to (x1, y1), widened by halfWidth on every side.
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const float hw = (x1 - x0) / 2 + halfWidth, hh = (y1 - y0) / 2 + halfWidth;
    canvas.Fill(int(cx - hw) - 1, int(cy - hh) - 1, int(cx + hw) + 2, int(cy + hh) + 2,
                [&](float x, float y) {
                    const float d = std::max(std::abs(x - cx) - hw, std::abs(y - cy) - hh);
                    return Paint(kInk, kInkAlpha * EdgeCoverage(d));
                });
}

void DrawIconStar(Canvas& icon, int x, int y) {
    icon.Fill(x - 1, y - 1, x + 2, y + 2, [](float, float) { return Paint(kInk, kIconInkAlpha); });
}

}  // namespace

Canvas DrawWood(int sidePixels) {
    Canvas wood(sidePixels, sidePixels);
    const ValueNoise noise(0x6b617961);
    const float side = static_cast<float>(sidePixels);
    wood.Fill([&](float x, float y) {
        const float u = x / side, v = y / side;
        const float broad = noise.Fractal(u * 1.7f + 3, v * 1.3f, 3);
        const Rgb colour =
            Mix(kWoodLight, kWoodGrain, GrainAt(noise, u, v)) * ((0.94f + 0.12f * broad) * EdgeLightAt(u, v));
        return Paint(colour, 1);
    });
    return wood;
}

Lumo::TexturePtr DrawBoard(const Canvas& wood, const BoardGeometry& geometry) {
    Canvas board = wood;
    const float unit = board.Width() / kBoardSide;
    // Half widths: lines grow a little with the spacing so 9 lines do not look thin.
    const float inner = std::max(0.5f, (0.45f + geometry.spacing * 0.0065f) * unit);
    const float outer = inner * 1.8f;
    const float first = geometry.FromEdge(0) * unit;
    const float last = geometry.FromEdge(geometry.lines - 1) * unit;
    for (int i = 0; i < geometry.lines; ++i) {
        const float at = geometry.FromEdge(i) * unit;
        const float half = i == 0 || i == geometry.lines - 1 ? outer : inner;
        DrawLine(board, at, first, at, last, half);
        DrawLine(board, first, at, last, at, half);
    }
    const float starRadius = std::max(2.0f, (1 + geometry.spacing * 0.075f) * unit);
    for (BoardGeometry::Point star : geometry.StarPoints()) {
        const float cx = geometry.FromEdge(star.x) * unit, cy = geometry.FromEdge(star.y) * unit;
        board.Fill(int(cx - starRadius) - 2, int(cy - starRadius) - 2, int(cx + starRadius) + 3,
                   int(cy + starRadius) + 3, [&](float x, float y) {
                       return Paint(kInk, kInkAlpha * EdgeCoverage(CircleDistance(x, y, cx, cy, starRadius)));
                   });
    }
    return board.ToTexture();
}

Lumo::TexturePtr DrawBoardIcon(int sidePixels, const BoardGeometry& geometry) {
    constexpr float kLeastSpacing = 2;  // a pixel of wood between two lines
    constexpr float kStarSpacing = 5;   // closer lines leave no room for a star point
    Canvas icon = DrawWood(sidePixels);
    const int gaps = geometry.lines - 1;
    const float margin = geometry.margin / kBoardSide * sidePixels;
    const float spacing = std::max(kLeastSpacing, (sidePixels - 2 * margin) / gaps);
    const float first = (sidePixels - spacing * gaps) / 2;
    // Each line on the pixel its place on the board falls in.
    const auto at = [&](int index) { return static_cast<int>(first + index * spacing); };
    const auto ink = [](float, float) { return Paint(kInk, kIconInkAlpha); };
    for (int i = 0; i <= gaps; ++i) {
        icon.Fill(at(i), at(0), at(i) + 1, at(gaps) + 1, ink);
        icon.Fill(at(0), at(i), at(gaps) + 1, at(i) + 1, ink);
    }
    if (spacing >= kStarSpacing)
        for (BoardGeometry::Point star : geometry.StarPoints()) DrawIconStar(icon, at(star.x), at(star.y));
    Lumo::TexturePtr texture = icon.ToTexture();
    // Shown at its own size, where filtering would only blur each line over two pixels.
    texture->SetPointFilter(true);
    return texture;
}

}  // namespace Scenes::Art
