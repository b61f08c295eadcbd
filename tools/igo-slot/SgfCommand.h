#pragma once

#include <optional>
#include <string>

#include "GameKifuData.h"

namespace IgoSlot {

// Why a game record has no SGF form: a board size outside 2 to 19 lines (what Go programs such as
// GNU Go load), or a move that is off the board or has no stone colour. Nothing when it has one.
std::optional<std::string> SgfObstacle(const GameKifuData& record);

// The record as SGF FF[4]: root properties, the start position's stones, then every move.
// Only for a record without an SgfObstacle.
std::string GameRecordSgf(const GameKifuData& record);

}  // namespace IgoSlot
