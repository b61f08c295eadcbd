#pragma once
// Told of every change to the game in progress, so that it can be kept outside the engine. Called
// on the main thread, right after the engine changed.

#include "BoardArray.h"

namespace game {

class GameObserver {
  public:
    virtual ~GameObserver() = default;
    // A move, a pass or a take-back was made, or play (re)started from the engine's position.
    virtual void GameChanged() = 0;
    // Two passes ended play and the game is being counted with `area`: told when the count starts
    // and after each correction.
    virtual void TerritoryChanged(const BoardArray& area) { (void)area; }
    // The game ended (resigned, or its count done) or the player left it.
    virtual void GameEnded() = 0;
};

}  // namespace game
