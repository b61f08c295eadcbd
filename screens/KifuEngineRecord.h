#pragma once
// The game the engine holds as a stored game record, as the record save screen writes it.

#include <ctime>

#include "GameKifuData.h"

namespace screens {

// Title and date (saved at `when`) as the save screen words them, the settings, the opponent
// character, the resignation flag, the status, the start position and every move of the engine.
GameKifuData KifuFromEngine(std::time_t when);

}  // namespace screens
