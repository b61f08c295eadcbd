#pragma once

#include "art/Raster.h"

namespace Scenes::Art {

enum class StoneColour { Black, White };

// The stone's soft shadow on the board, cast down and to the right.
void PaintStoneShadow(Canvas& canvas, float cx, float cy, float radius, float alpha = 1);
// A lit stone: polished slate or shell, lit from the upper left.
void PaintStone(Canvas& canvas, float cx, float cy, float radius, StoneColour colour, float alpha = 1);

// A stone with its shadow, filling a square sprite of `sidePixels`.
Lumo::TexturePtr DrawStoneSprite(int sidePixels, StoneColour colour);

// The share of a stone sprite's side that the stone's diameter takes.
inline constexpr float kStoneDiameterShare = 0.89f;

}  // namespace Scenes::Art
