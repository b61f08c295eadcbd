#pragma once
// Putting a stored game record into the engine and the global state, as the record open screen
// does, without the screen.

#include <cstdint>

#include "GameKifuData.h"

namespace screens {

// Hands the record's settings to the engine as a new game, restores the resignation flag, the
// start position and the moves, sets the mapped status, steps to the last move and takes the
// captured-stone counts, the game type and the opponent character. False when the engine ends
// up without a record (it keeps what was loaded so far).
bool LoadKifuIntoEngine(const GameKifuData& record);

// The status a record opens in: a game saved in territory preview goes on being played, a
// finished one is replayed.
std::int32_t OpenedStatus(std::int32_t savedStatus);
// The moves a record holds: its head entry's count, but never more than the entries stored.
int StoredMoveCount(const GameKifuData& record);

}  // namespace screens
