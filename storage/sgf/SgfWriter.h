#pragma once

#include <optional>
#include <string>

#include "GameKifuData.h"

namespace sgf {

// What SGF says of a game beyond its record: the players' names, its title and its result (RE),
// as plain one-line texts (the writer escapes them).
struct GameInfo {
    std::string black;
    std::string white;
    std::string title;
    std::optional<std::string> result;
};

// Why a game record has no SGF form: a board size outside 2 to 19 lines (what Go programs such as
// GNU Go load), or a move that is off the board or has no stone colour. Nothing when it has one.
std::optional<std::string> WriteObstacle(const GameKifuData& record);

// The record as SGF FF[4]: root properties, the start position's stones, then every move, a pass
// as []. Only for a record without a WriteObstacle.
std::string WriteSgf(const GameKifuData& record, const GameInfo& info);

}  // namespace sgf
