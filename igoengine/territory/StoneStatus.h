#pragma once
// Which stones live, which are dead and which live in seki: exact where unconditional life
// decides, from the playouts elsewhere.

#include <array>
#include <cstdint>

#include "core/Board.h"
#include "territory/PlayoutOwnership.h"

namespace igo {

enum class StoneStatus : uint8_t { kNoStone, kAlive, kDead, kSeki };

using StatusMap = std::array<StoneStatus, kArea>;

StatusMap ClassifyStones(const Board& position, const PlayoutOwnership& ownership);

}  // namespace igo
