#pragma once
// Time per move for one side of a game: the level's time per move, stretched (up to the
// level's limit) by what the earlier moves of the same game left unused, so the game's
// average stays within the level's time while unclear positions get longer.

#include <chrono>

#include "core/Board.h"

namespace igo {

class TimeManager {
public:
    // The time for this move. A search that does not follow the last one of the same side
    // (a new game, an undo) starts a new account.
    std::chrono::milliseconds Allow(int perMoveMillis, double stretch, Color toMove, int movesPlayed);

    // What the move just allowed really took.
    void Spent(std::chrono::milliseconds took);

private:
    Color colour_ = kEmpty;
    int movesPlayed_ = -1;
    int perMoveMillis_ = 0;
    long long banked_ = 0;  // milliseconds left unused by earlier moves
};

}  // namespace igo
