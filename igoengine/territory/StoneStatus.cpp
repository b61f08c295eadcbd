#include "territory/StoneStatus.h"

#include "territory/UnconditionalLife.h"

namespace igo {

namespace {

// A chain in seki in at least this share of the playouts is taken to be in seki.
constexpr double kSekiShare = 0.5;

struct ChainShares {
    double owned = 0.0;  // mean ownership by the chain's colour, -1..1
    double seki = 0.0;   // mean share of playouts in seki
};

ChainShares MeanOverChain(const Board& position, Point chain, const PlayoutOwnership& ownership) {
    const Color c = position[chain];
    ChainShares shares;
    int stones = 0;
    position.ForEachStone(chain, [&](Point s) {
        shares.owned += ownership.Owner(c, s);
        shares.seki += ownership.Seki(s);
        ++stones;
    });
    shares.owned /= stones;
    shares.seki /= stones;
    return shares;
}

StoneStatus ChainStatus(const Board& position, Point chain, const PlayoutOwnership& ownership,
                        const UnconditionalLife& own, const UnconditionalLife& opponent) {
    const ChainShares shares = MeanOverChain(position, chain, ownership);
    const bool sekiInPlayouts = shares.seki >= kSekiShare;
    if (own.aliveStones[chain]) return sekiInPlayouts ? StoneStatus::kSeki : StoneStatus::kAlive;
    // Inside a region vital to an unconditionally alive chain nothing can live.
    if (opponent.safePoints[chain]) return StoneStatus::kDead;
    if (shares.owned < 0.0) return StoneStatus::kDead;
    return sekiInPlayouts ? StoneStatus::kSeki : StoneStatus::kAlive;
}

}  // namespace

StatusMap ClassifyStones(const Board& position, const PlayoutOwnership& ownership) {
    const UnconditionalLife black = FindUnconditionalLife(position, kBlack);
    const UnconditionalLife white = FindUnconditionalLife(position, kWhite);
    StatusMap status;
    status.fill(StoneStatus::kNoStone);
    for (int y = 0; y < position.Size(); ++y) {
        for (int x = 0; x < position.Size(); ++x) {
            const Point p = Board::At(x, y);
            if (position[p] == kEmpty || position.ChainOf(p) != p) continue;
            const bool isBlack = position[p] == kBlack;
            const StoneStatus s = ChainStatus(position, p, ownership, isBlack ? black : white, isBlack ? white : black);
            position.ForEachStone(p, [&](Point stone) { status[stone] = s; });
        }
    }
    return status;
}

}  // namespace igo
