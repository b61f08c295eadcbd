#pragma once
// Time per move for one side of a game. A level with a stretch thinks longer in the opening,
// where the game is decided, and less in the endgame, where most searches stop early anyway;
// time that earlier moves left unused lets later ones think longer, up to the stretch. The
// opening's extra time is borrowed from the moves that follow, within a bound, so the game's
// average stays close to the level's time per move.

#include <chrono>

#include "core/Board.h"

namespace igo {

class TimeManager {
  public:
    // The time for this move; `emptyShare` is the share of the board's points still empty. A
    // search that does not follow the last one of the same side (a new game, an undo) starts
    // a new account.
    std::chrono::milliseconds Allow(int perMoveMillis, double stretch, Color toMove, int movesPlayed,
                                    double emptyShare);

    // What the move just allowed really took.
    void Spent(std::chrono::milliseconds took);

  private:
    Color colour_ = kEmpty;
    int movesPlayed_ = -1;
    int perMoveMillis_ = 0;
    long long banked_ = 0;  // milliseconds left unused by earlier moves; negative when borrowed
};

}  // namespace igo
