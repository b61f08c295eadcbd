#pragma once
// Random legal games through the C API, with what the engine reported after every move.

#include <random>
#include <vector>

#include "EngineHarness.h"

namespace igo::test {

struct PositionAfterMove {
    Board361 board{};
    int32_t turn = 0;
    int blackCaptured = 0;  // black stones taken off so far
    int whiteCaptured = 0;
    int passCount = 0;
};

class RandomGame {
  public:
    RandomGame(EngineHarness& engine, unsigned seed, double passShare = 0.05);

    // Plays one random legal move (or a pass) for the colour to move and notes the position.
    void PlayOne();
    void Play(int moves) {
        for (int i = 0; i < moves; ++i) PlayOne();
    }
    // Takes the last move back the way the board screen does: replay to one before, cut.
    void TakeBack();

    // positions[n] is the position after move n; positions[0] the start.
    const std::vector<PositionAfterMove>& Positions() const { return positions_; }
    std::mt19937& Rng() { return rng_; }

  private:
    PositionAfterMove Observe() const;

    EngineHarness& engine_;
    std::mt19937 rng_;
    double passShare_;
    std::vector<PositionAfterMove> positions_;
};

}  // namespace igo::test
