#pragma once
// Prior knowledge for a new tree node: shape and tactics expressed as equivalent playouts,
// so the search starts from sensible moves and the statistics take over as they grow. The
// learned move strengths weigh each move against its node's other moves; when their table is
// unusable, hand-written rules judge each move alone.

#include <algorithm>
#include <vector>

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
    Point previousMove = kPass;                     // the mover's own move before the last one
    const std::vector<Point>* bookMoves = nullptr;  // standard opening continuations

    bool InBook(Point p) const {
        return bookMoves && std::find(bookMoves->begin(), bookMoves->end(), p) != bookMoves->end();
    }
};

class PatternWeights;

// Priors of all `count` candidate moves of one node into `priors`; `weights` null for the
// hand-written rules.
void MovePriors(const Board& board, const Point* moves, int count, Color c, const PriorContext& context,
                const PatternWeights* weights, Prior* priors);
// `fair`: start the pass as an even move instead of a poor one.
Prior PassPrior(bool fair);
// After the opponent passed, passing ends the game: the pass starts level with the strongest of
// the `count` moves, so that ending and playing on are both measured before the choice.
Prior GameEndingPassPrior(const Prior* moves, int count);

// 0 for the first line, 1 for the second, ...
int LineOf(const Board& board, Point p);

// A stone within `distance` points of p in both directions.
bool StonesWithin(const Board& board, Point p, int distance);

}  // namespace igo
