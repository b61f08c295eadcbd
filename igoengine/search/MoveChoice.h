#pragma once
// The move the computer plays once the search is done: the most visited move (or, at low
// levels, one of the good moves at random), never a move inside a settled area, and a pass
// when the opponent has passed and no move gains anything.

#include <vector>

#include "core/Board.h"
#include "search/Levels.h"
#include "search/Ownership.h"
#include "search/Rng.h"
#include "search/TreeSearch.h"

namespace igo {

struct ChoiceContext {
    const Board& board;
    Color toMove;
    const Ownership& ownership;
    double komi;           // for white
    int placedDifference;  // stones placed by black minus by white, prisoners included
    bool opponentPassed;
    const LevelConfig& config;
};

// `moves`: the root moves, most visited first.
Point ChooseMove(const std::vector<RootMove>& moves, const ChoiceContext& context, Rng& rng);

// A point deep inside an area the playouts give to one side, away from own stones: playing
// there changes nothing.
bool InSettledArea(const Board& board, Point p, Color c, const Ownership& ownership);

// The margin for `c` if the game ended now (territory counting, komi included).
double MarginIfEndedNow(const ChoiceContext& context);

}  // namespace igo
