#pragma once

#include <optional>
#include <string>

#include "GameKifuData.h"

namespace IgoSlot {

// Why a game record has no SGF form (sgf::WriteObstacle); nothing when it has one.
std::optional<std::string> SgfObstacle(const GameKifuData& record);

// The record as SGF FF[4], the players named by kind and level, with the result (RE) of a finished
// game as the board counts it. Only for a record without an SgfObstacle.
std::string GameRecordSgf(const GameKifuData& record);

}  // namespace IgoSlot
