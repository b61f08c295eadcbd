#pragma once

#include "platform/sdl/RgbaImage.h"

namespace Packaging {

// The game's icon, `sidePixels` square: the upper left corner of the 9-line board with a
// few stones, cut as a rounded square, painted from the same artwork the game draws.
Platform::RgbaImage DrawAppIcon(int sidePixels);

}  // namespace Packaging
