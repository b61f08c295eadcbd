#pragma once
// The vital point of a small eye space: the one point that decides whether a group with a
// three-point space lives (its owner plays it) or dies (the attacker plays it). Random
// playouts miss it half the time and so misjudge the life of whole groups.

#include "core/Board.h"

namespace igo {

// Next to the last move, an empty region of exactly three points walled in by stones of
// one colour: its middle point, when `toMove` may play it. kPass when there is none.
Point NakadeVitalPoint(const Board& board, Point lastMove, Color toMove);

}  // namespace igo
