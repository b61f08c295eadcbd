#pragma once

#include "GameKifuData.h"
#include "IgoEngine.h"

namespace sgf {

// An engine of its own, without a joseki book, for judging a record away from the game's engine:
// whatever it is asked leaves the game's engine and screens as they are.
class ScratchEngine {
  public:
    ScratchEngine();
    ~ScratchEngine();
    ScratchEngine(const ScratchEngine&) = delete;
    ScratchEngine& operator=(const ScratchEngine&) = delete;

    // Takes the record in as the record open screen hands one to the game's engine: settings as a
    // new game, resignation flag, start position, moves, then the position after the last move.
    // Returns how many moves the engine kept: it cuts the record before the first one it refuses.
    int Replay(const GameKifuData& record);
    // The moves Replay hands over: as many as the head entry counts, never more than are stored.
    static int MovesOf(const GameKifuData& record);

    IgoEngineHandle Handle() const { return m_engine; }

  private:
    IgoEngineHandle m_engine;
};

}  // namespace sgf
