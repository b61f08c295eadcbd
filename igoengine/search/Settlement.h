#pragma once
// The position as it stands, judged with the playouts' ownership: which stones are dead,
// which empty regions are whose, and whether a boundary is still open.

#include <vector>

#include "core/Board.h"
#include "search/Ownership.h"

namespace igo {

// A connected set of empty points and dead stones.
struct Region {
    std::vector<Point> points;
    bool bordersBlack = false;  // touches a living black stone
    bool bordersWhite = false;
};

// A stone is dead when the playouts give its point to the other colour clearly more often
// than not; an undecided stone counts as alive.
bool IsDead(const Board& board, Point p, const Ownership& ownership);

std::vector<Region> EmptyRegions(const Board& board, const Ownership& ownership);

// Area count if the game ended now (black minus white, no komi): living stones, and every
// region bordered by one colour only.
int AreaNow(const Board& board, const Ownership& ownership);

// Something a move can still change: a stone whose life the playouts do not agree on, or a
// region touching both colours that holds points the playouts clearly give to one side
// (territory not yet closed off). Dame touch both colours too, but nobody owns them.
bool HasOpenBoundary(const Board& board, const Ownership& ownership);

// A capture the position still owes `c`: an opposing chain in atari next to an own chain of
// two liberties or fewer is a race, not dead stones, and ending the game on it leaves the
// count to guess. Never a capture the opponent snaps back. kPass when there is none; the
// largest such chain otherwise.
Point OwedCapture(const Board& board, Color c);

}  // namespace igo
