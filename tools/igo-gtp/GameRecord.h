#pragma once
// A game as a record file holds it: board size, komi, handicap, set-up stones and moves.

#include <optional>
#include <vector>

#include "Vertex.h"

namespace igo::gtp {

struct RecordedMove {
    int colour = 0;  // IGO_SS_BLACK or IGO_SS_WHITE
    Vertex vertex;
};

struct GameRecord {
    int boardSize = 19;
    int komiTenths = 65;
    int handicap = 0;
    std::vector<Vertex> black;  // set-up stones (handicap stones among them)
    std::vector<Vertex> white;
    std::optional<int> toMove;  // who moves first, when the record says so
    std::vector<RecordedMove> moves;
};

}  // namespace igo::gtp
