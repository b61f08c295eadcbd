#pragma once

#include <string>
#include <variant>

#include "GameKifuData.h"

namespace sgf {

// The record with its moves as the engine keeps them once it has played every one (captured
// stones counted), so that it is what the game would save; or, when the rules refuse a move
// (an occupied point, suicide, a ko retaken at once), which one.
std::variant<GameKifuData, std::string> CheckedRecord(const GameKifuData& record);

}  // namespace sgf
