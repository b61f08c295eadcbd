#pragma once
// Where free handicap stones go beyond the engine's fixed points: each on the empty point
// farthest from the stones already placed, off the edge where there is room.

#include <vector>

#include "Vertex.h"

namespace igo::gtp {

// `placed` grown to `stones` stones on a board of `boardSize` lines (stones < boardSize²).
std::vector<Vertex> SpreadStones(std::vector<Vertex> placed, int stones, int boardSize);

}  // namespace igo::gtp
