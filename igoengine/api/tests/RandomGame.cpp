/*
 * Drives an engine through a reproducible random game and keeps a snapshot of what it reported
 * after each move. PlayOne and TakeBack keep the snapshot list one longer than the record, because
 * the start position is entry 0. Legality is left to the engine: points are tried until one is
 * accepted.
 */
#include "RandomGame.h"

#include <algorithm>

namespace igo::test {

RandomGame::RandomGame(EngineHarness& engine, unsigned seed, double passShare)
    : engine_(engine), rng_(seed), passShare_(passShare) {
    positions_.push_back(Observe());
}

PositionAfterMove RandomGame::Observe() const {
    const IgoEngineHandle h = engine_.Handle();
    PositionAfterMove p;
    p.board = engine_.Board();
    p.turn = SS_GetTurn(h);
    p.blackCaptured = SS_GetDeadToNum(h, -1, IGO_SS_BLACK);
    p.whiteCaptured = SS_GetDeadToNum(h, -1, IGO_SS_WHITE);
    p.passCount = SS_GetPassCount(h);
    return p;
}

void RandomGame::PlayOne() {
    const int size = engine_.Size();
    bool played = false;
    // With passShare 0.05 about one move in twenty is a deliberate pass; a pass also follows when
    // every empty point is refused.
    if (std::uniform_real_distribution<>(0, 1)(rng_) >= passShare_) {
        std::vector<std::pair<int, int>> empty;
        const Board361 board = engine_.Board();
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (board[x + 19 * y] == IGO_SS_EMPTY) empty.emplace_back(x, y);
        std::shuffle(empty.begin(), empty.end(), rng_);
        for (const auto& [x, y] : empty) {
            const int32_t r = engine_.Play(x, y);
            if (r >= 0) {
                played = true;
                break;
            }
        }
    }
    if (!played) engine_.Pass();
    positions_.push_back(Observe());
}

void RandomGame::TakeBack() {
    const IgoEngineHandle h = engine_.Handle();
    // The replay has to come first: the cut works from the current position, so it then drops just
    // the last move.
    SS_Replay(h, SS_GetCurrentNum(h) - 1);
    SS_InitMoveKifu(h, IGO_SS_DEL_KIFU);
    positions_.pop_back();
}

}  // namespace igo::test
