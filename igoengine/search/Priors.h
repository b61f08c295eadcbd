#pragma once
// Prior knowledge for a new tree node: shape and tactics expressed as equivalent playouts,
// so the search starts from sensible moves and the statistics take over as they grow.

#include "core/Board.h"

namespace igo {

struct Prior {
    int visits = 0;
    int halfWins = 0;
    bool discouraged = false;  // a move a sensible player would not pick without reason

    void Add(int n, double value);
};

struct PriorContext {
    Point lastMove = kPass;
    bool inBook = false;  // a standard opening continuation
};

Prior MovePrior(const Board& board, Point p, Color c, const PriorContext& context);
// `fair`: start the pass as an even move instead of a poor one.
Prior PassPrior(bool fair);

// 0 for the first line, 1 for the second, ...
int LineOf(const Board& board, Point p);

// A stone within `distance` points of p in both directions.
bool StonesWithin(const Board& board, Point p, int distance);

}  // namespace igo
