#include "search/TimeManager.h"

#include <algorithm>
#include <cmath>

namespace igo {

std::chrono::milliseconds TimeManager::Allow(int perMoveMillis, double stretch, Color toMove, int movesPlayed) {
    if (toMove != colour_ || movesPlayed != movesPlayed_ + 2 || perMoveMillis != perMoveMillis_) banked_ = 0;
    colour_ = toMove;
    movesPlayed_ = movesPlayed;
    perMoveMillis_ = perMoveMillis;
    const long long most = std::llround(perMoveMillis * std::max(stretch, 1.0));
    return std::chrono::milliseconds(std::min(most, perMoveMillis + banked_));
}

void TimeManager::Spent(std::chrono::milliseconds took) {
    banked_ = std::max(0LL, banked_ + perMoveMillis_ - static_cast<long long>(took.count()));
}

}  // namespace igo
