#pragma once

#include <optional>
#include <string>

#include "GameKifuData.h"

namespace sgf {

// The SGF result (RE) of a finished game: "B+R" or "W+R" when the side to move at the end resigned,
// else, when the record ends with two passes, the count the result window shows at game over (the
// engine's territory at the last move, captured stones, komi): "B+3.5", "W+0.5", or "0" for a draw.
// Nothing for an unfinished game. Dead stones corrected by hand are not kept in a record, so the
// count is the one the board shows before any correction.
std::optional<std::string> GameResult(const GameKifuData& record);

}  // namespace sgf
