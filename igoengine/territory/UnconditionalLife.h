#pragma once
// Benson's unconditional life: the chains of one colour that cannot be captured even if that
// colour never moves again, and the regions they enclose where the other colour can never
// live (every empty point there is a liberty of one of the living chains).

#include "core/Board.h"
#include "territory/Regions.h"

namespace igo {

struct UnconditionalLife {
    PointMask aliveStones;  // stones of the unconditionally alive chains
    PointMask safePoints;   // points of regions vital to an alive chain: empty or opposing stones
};

UnconditionalLife FindUnconditionalLife(const Board& board, Color c);

}  // namespace igo
