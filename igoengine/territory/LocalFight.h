#pragma once
// Reads out the fight between two touching chains of opposite colours once the game is over:
// both sides play only on the liberties of the two chains, and a chain is lost when it is
// captured. That finds seki, which the playouts miss: a random move soon fills a shared
// liberty or an eye, and the side that did so loses its chain.

#include "core/Board.h"

namespace igo {

// `first` and `second`, a stone of each chain, live in seki: neither can capture the other,
// even moving first, and whoever fills a shared liberty is then captured. Chains with more
// than a few liberties, or whose fight is too big to read, are not.
bool LiveInSeki(const Board& position, Point first, Point second);

// The chain of `loser` is captured when `winner`'s side moves first, and cannot capture the
// chain of `winner` when it moves first itself: no seki, though neither side may fill a
// shared liberty at once. A group whose only eye holds an opposing stone on its vital point
// loses so.
bool LosesLocalFight(const Board& position, Point loser, Point winner);

}  // namespace igo
