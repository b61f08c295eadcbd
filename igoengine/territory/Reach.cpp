#include "territory/Reach.h"

#include <bitset>

namespace igo {

namespace {

// A chain is shut in when the opponent holds most of what it can reach (kFirmHold: mean
// ownership of its reach's empty points), or holds a fair part of it (kFairHold) while the
// chain's colour owns none of it firmly (fewer than kRoomPoints points owned by kFirmShare),
// or when its colour owns hardly any of it at all (fewer than kRoomPoints by kFairShare).
// In finished GNU Go games every dead chain is shut in; in positions ended early no chain
// GNU Go lets live is.
constexpr double kFirmHold = 0.5;
constexpr double kFairHold = 0.2;
constexpr double kFirmShare = 0.4;
constexpr double kFairShare = 0.2;
constexpr int kRoomPoints = 2;

}  // namespace

std::vector<Point> ReachableEmptyPoints(const Board& position, Point chain) {
    const Color c = position[chain];
    std::vector<Point> empty;
    std::bitset<kArea> seen;
    std::vector<Point> frontier{chain};
    seen.set(chain);
    for (size_t i = 0; i < frontier.size(); ++i) {
        const Point p = frontier[i];
        if (position[p] == kEmpty) empty.push_back(p);
        position.ForEachNeighbour(p, [&](Point n) {
            if (seen[n] || (position[n] != kEmpty && position[n] != c)) return;
            seen.set(n);
            frontier.push_back(n);
        });
    }
    return empty;
}

bool IsShutIn(const Board& position, Point chain, const PlayoutOwnership& ownership) {
    const std::vector<Point> reach = ReachableEmptyPoints(position, chain);
    if (reach.empty()) return true;
    const Color c = position[chain];
    int fairRoom = 0;
    int firmRoom = 0;
    double hold = 0.0;
    for (Point e : reach) {
        const double owned = ownership.Owner(c, e);
        fairRoom += owned >= kFairShare;
        firmRoom += owned >= kFirmShare;
        hold -= owned;
    }
    hold /= double(reach.size());
    return hold >= kFirmHold || (hold >= kFairHold && firmRoom < kRoomPoints) || fairRoom < kRoomPoints;
}

}  // namespace igo
