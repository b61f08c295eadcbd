#pragma once
// What a chain can reach without crossing an opposing stone: the empty points it can spread
// into, through its own colour's stones too. A chain whose reach the opponent does not
// clearly hold is not shut in, whatever the playouts say of the chain itself.

#include <vector>

#include "core/Board.h"
#include "territory/PlayoutOwnership.h"

namespace igo {

// The empty points the chain reaches, nearest first.
std::vector<Point> ReachableEmptyPoints(const Board& position, Point chain);

// The chain cannot get out: the playouts give its reach to the opponent, or give its own
// colour hardly any of it. A chain that is not shut in is not dead while it has two liberties.
bool IsShutIn(const Board& position, Point chain, const PlayoutOwnership& ownership);

}  // namespace igo
