#include "search/TimeManager.h"

#include <algorithm>
#include <cmath>

namespace igo {
namespace {

constexpr double kMaxDebtMoves = 8;  // the opening borrows at most this many moves' time

// 1.4 on an empty board, 1 with half the board filled, 0.8 in the late endgame.
double PhaseWeight(double emptyShare) {
    return std::clamp(0.6 + emptyShare * 0.8, 0.8, 1.4);
}

}  // namespace

std::chrono::milliseconds TimeManager::Allow(int perMoveMillis, double stretch, Color toMove, int movesPlayed,
                                             double emptyShare) {
    if (toMove != colour_ || movesPlayed != movesPlayed_ + 2 || perMoveMillis != perMoveMillis_) banked_ = 0;
    colour_ = toMove;
    movesPlayed_ = movesPlayed;
    perMoveMillis_ = perMoveMillis;
    if (stretch <= 1.0) return std::chrono::milliseconds(perMoveMillis);
    const bool mayBorrow = banked_ > -kMaxDebtMoves * perMoveMillis;
    const double planned = mayBorrow ? perMoveMillis * PhaseWeight(emptyShare) : perMoveMillis;
    const double most = perMoveMillis * stretch;
    return std::chrono::milliseconds(std::llround(std::min(most, planned + std::max(0LL, banked_))));
}

void TimeManager::Spent(std::chrono::milliseconds took) {
    banked_ += perMoveMillis_ - static_cast<long long>(took.count());
}

}  // namespace igo
