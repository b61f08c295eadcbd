#pragma once
// Which stones live, which are dead and which live in seki: exact where unconditional life
// decides, from the playouts elsewhere, except that a chain with two liberties that is not
// shut in (see Reach.h) is never dead.

#include <array>
#include <cstdint>

#include "core/Board.h"
#include "territory/PlayoutOwnership.h"

namespace igo {

enum class StoneStatus : uint8_t { kNoStone, kAlive, kDead, kSeki };

using StatusMap = std::array<StoneStatus, kArea>;

inline bool IsLiving(StoneStatus s) {
    return s == StoneStatus::kAlive || s == StoneStatus::kSeki;
}

// `gameOver`: both sides have passed, so a group without an eye cannot make one any more.
StatusMap ClassifyStones(const Board& position, const PlayoutOwnership& ownership, bool gameOver);

}  // namespace igo
