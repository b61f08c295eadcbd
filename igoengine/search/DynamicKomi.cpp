#include "search/DynamicKomi.h"

#include <algorithm>

namespace igo {
namespace {

constexpr double kSaturated = 0.8;    // a win rate this far from even says little about moves
constexpr double kMarginShare = 0.5;  // share of the expected margin moved into the komi at once
constexpr double kBackOff = 0.5;      // the shift shrinks this much once the game turns even

}  // namespace

double DynamicKomi::ShiftFor(Color toMove, int movesPlayed, double emptyShare, int boardPoints) {
    if (toMove != colour_ || movesPlayed != movesPlayed_ + 2) shift_ = 0;
    colour_ = toMove;
    movesPlayed_ = movesPlayed;
    mostTaken_ = kMostTakenShare * boardPoints;
    // Fades as the board fills, so the real score decides the endgame.
    return shift_ * std::clamp(2.0 * emptyShare, 0.0, 1.0);
}

double DynamicKomi::Add(double points) {
    const double before = shift_;
    shift_ = std::max(shift_ + points, std::min(shift_, -mostTaken_));
    return shift_ - before;
}

void DynamicKomi::Update(double winRate, double meanMargin, int visits) {
    if (visits < kEvidence) return;
    if ((winRate > kSaturated && meanMargin > 0) || (winRate < 1 - kSaturated && meanMargin < 0)) {
        Add(kMarginShare * meanMargin);
    } else if ((shift_ > 0 && winRate < 0.5) || (shift_ < 0 && winRate > 0.5)) {
        shift_ *= kBackOff;
    }
}

}  // namespace igo
