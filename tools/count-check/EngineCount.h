#pragma once
// A GNU Go game replayed into the engine and counted the way the game board counts it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameRecord.h"

namespace countcheck {

using Cells = std::array<uint8_t, 361>;  // index x + 19 * y: 0 empty, 1 white, 2 black

struct EngineCount {
    int margin = 0;  // tenths, positive when White wins
    int black = 0;
    int white = 0;
    std::vector<Vertex> dead;  // stones the territory gives to the other colour
    Cells position{};
    Cells area{};  // the territory as the board holds it
};

// Nothing when the engine refuses a move of the record (`error` says which).
std::optional<EngineCount> CountWithEngine(const GameRecord& game, std::string& error);

}  // namespace countcheck
