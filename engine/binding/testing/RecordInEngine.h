#pragma once

#include <vector>

#include "MOVE.h"

// Test helpers: moves as the engine's record holds them, put straight into the engine.
namespace engine_testing {

MOVE Move(int number, int colour, int x, int y);

// Writes the moves and their head entry into the engine's record, as an opened record
// would hold them, and replays to the last one.
void LoadRecord(const std::vector<MOVE>& moves);

}  // namespace engine_testing
