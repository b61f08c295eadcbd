#pragma once
// Board arrays that come from outside (start positions, a position written back) may hold
// anything; the board is only ever loaded from a normalised copy.

#include "core/Board.h"

namespace igo {

// Board size in force for a requested size: 2..19, anything else is 19.
int ValidBoardSize(int requested);

// Only white and black stones on the size x size square are kept, and chains without a
// liberty (which no game can reach) are removed.
BoardArray NormalizedPosition(const BoardArray& stones, int size);

}  // namespace igo
