#pragma once
// Replays a game record on the engine's board and shows each position before a move was
// played, with the engine's own candidate moves (legal, not filling an own true eye).

#include <functional>
#include <vector>

#include "GameRecord.h"
#include "core/Board.h"
#include "search/MoveFeatures.h"

namespace patterntrain {

struct Position {
    const igo::Board& board;
    igo::Color toMove;
    igo::MoveContext context;
    const std::vector<igo::Point>& candidates;
    int played;  // index of the move played in `candidates`
};

// Positions where a stone was played among the candidates, from move `firstMove` (0-based) on:
// the first moves of the self-play games are random. Stops at an illegal move.
void ForEachPosition(const countcheck::GameRecord& game, int firstMove,
                     const std::function<void(const Position&)>& f);

}  // namespace patterntrain
