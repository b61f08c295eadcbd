#pragma once
// Which stones live, which are dead and which live in seki: exact where unconditional life
// decides, from the playouts elsewhere, except that a chain with two liberties that is not
// shut in (see Reach.h) is never dead.

#include <array>
#include <cstdint>
#include <vector>

#include "core/Board.h"
#include "territory/PlayoutOwnership.h"

namespace igo {

enum class StoneStatus : uint8_t { kNoStone, kAlive, kDead, kSeki };

using StatusMap = std::array<StoneStatus, kArea>;

inline bool IsLiving(StoneStatus s) {
    return s == StoneStatus::kAlive || s == StoneStatus::kSeki;
}

// `gameOver`: both sides have passed, so a group without an eye cannot make one any more.
// `lostRaces`: a stone of each chain taken as dead in a race (see CountLongRaces).
StatusMap ClassifyStones(const Board& position, const PlayoutOwnership& ownership, bool gameOver,
                         const std::vector<Point>& lostRaces = {});

// At the end of a game: races between two eyeless chains next to each other, both left in
// doubt by the playouts and one of them shut in, that one chain wins whoever moves first,
// counted by liberties. Random moves fill a chain's own liberties, so the playouts lose long
// races; whether the winner then lives is for the playouts without the loser to say.
struct LostRace {
    Point winner;
    Point loser;
};
std::vector<LostRace> CountLongRaces(const Board& position, const PlayoutOwnership& ownership);

}  // namespace igo
