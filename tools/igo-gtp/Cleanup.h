#pragma once
// Before a game ends by passing, the stones judged dead come off the board (the cleanup phase
// of servers that count area): the points from which a colour attacks them.

#include <vector>

#include "EngineClient.h"

namespace igo::gtp {

// The liberties of the opponent chains of `colour` that `area` gives to `colour` (dead
// stones), the chains with the fewest liberties first, so that a capture comes before an approach.
std::vector<Vertex> CleanupMoves(const Board361& stones, const Board361& area, int boardSize, int colour);

}  // namespace igo::gtp
