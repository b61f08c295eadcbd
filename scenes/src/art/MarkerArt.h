#pragma once

#include "art/StoneArt.h"

namespace Scenes::Art {

// A small square marking a point as one colour's territory.
Lumo::TexturePtr DrawTerritorySquare(int sidePixels, StoneColour colour);

// The small red square on the stone played last.
Lumo::TexturePtr DrawLastMoveSquare(int sidePixels);

// A joseki candidate: a ring in the colour to move around a faint stone of that colour.
Lumo::TexturePtr DrawJosekiMark(int sidePixels, StoneColour colour);

}  // namespace Scenes::Art
