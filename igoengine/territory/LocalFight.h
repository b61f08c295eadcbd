#pragma once
// Reads out the fight between two touching chains of opposite colours once the game is over:
// both sides play only on the liberties of the two chains, and a chain is lost when it is
// captured. That settles capturing races and seki, which the playouts get wrong where one
// careless move decides (filling a shared liberty, taking a liberty in the wrong order).

#include "core/Board.h"

namespace igo {

enum class FightVerdict : uint8_t {
    kUnread,      // too big to read, or the two chains live or die apart from each other
    kSeki,        // neither can capture the other, and filling a shared liberty loses
    kFirstDies,   // the first chain is captured even when its colour moves first
    kSecondDies,  // the same for the second chain
};

// `first` and `second`: a stone of each chain.
FightVerdict ReadFight(const Board& position, Point first, Point second);

}  // namespace igo
