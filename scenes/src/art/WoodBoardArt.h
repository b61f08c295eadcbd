#pragma once

#include "art/Raster.h"
#include "scenes/BoardGeometry.h"

namespace Scenes::Art {

// A square of straight-grained golden wood, `sidePixels` wide, with a soft
// bevel at its edges: the background shared by the three boards.
Canvas DrawWood(int sidePixels);

// Lines and star points of `geometry` painted over a copy of `wood`.
Lumo::TexturePtr DrawBoard(const Canvas& wood, const BoardGeometry& geometry);

// A board of `lines` lines as a picture `sidePixels` wide, to be shown pixel for pixel: every line
// one pixel wide on a whole pixel and the lines evenly spaced, so that none merges with the next.
Lumo::TexturePtr DrawBoardIcon(int sidePixels, const BoardGeometry& geometry);

}  // namespace Scenes::Art
