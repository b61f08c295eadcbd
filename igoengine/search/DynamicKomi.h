#pragma once
// The komi the search plays with in lopsided games (handicap games above all): the side far
// ahead gives points away and the side far behind takes some, so the win rates stay clear of
// 0 and 1 and still tell good moves from bad ones. Adapted move by move from the last search.
// The side behind takes at most a tenth of the board's points: a side that granted itself more
// whenever it fell further behind played on as if the game were even while it lost the whole
// board (+65 points on 9 lines).

#include "core/Board.h"

namespace igo {

class DynamicKomi {
  public:
    // Fewer playouts than this through a move tell too little of the score to move the komi:
    // at the lowest levels a handful of lucky playouts would shift it by tens of points.
    static constexpr int kEvidence = 20;

    // Points the side to move gives away in this search (negative: takes), for the game
    // position after `movesPlayed` moves with `emptyShare` of the board's `boardPoints` still
    // empty. A search that does not follow the last one of the same side (a new game, an undo)
    // starts from 0.
    double ShiftFor(Color toMove, int movesPlayed, double emptyShare, int boardPoints);

    // The outcome of that search: the chosen move's win rate and mean margin for the side to
    // move, both measured with the shift applied, over `visits` playouts.
    void Update(double winRate, double meanMargin, int visits);

    // Moves `points` into the komi on top of the shift (the same sign), as far as the side may
    // take them; returns the points moved.
    double Add(double points);

    // The most the side behind may take, as a share of the board's points.
    static constexpr double kMostTakenShare = 0.1;

  private:
    Color colour_ = kEmpty;
    int movesPlayed_ = -1;
    double mostTaken_ = 0;
    double shift_ = 0;
};

}  // namespace igo
