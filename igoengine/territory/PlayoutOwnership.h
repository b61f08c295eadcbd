#pragma once
// Monte-Carlo ownership: many playouts from the position, and for every point how often each
// colour owned it at the end, and how often the stone on it survived in seki (next to an
// empty point that both colours touch, which neither side could fill).

#include <array>
#include <cstdint>

#include "core/Board.h"

namespace igo {

class PlayoutOwnership {
  public:
    // Plays `playouts` playouts from `position` with `toMove` to move. The same seed gives the
    // same statistics.
    PlayoutOwnership(const Board& position, Color toMove, int playouts, uint64_t seed);

    int Playouts() const { return playouts_; }
    // Share of playouts c owned p at the end, minus the share the opponent owned it: -1..1.
    double Owner(Color c, Point p) const;
    // Share of playouts in which the stone on p ended in seki.
    double Seki(Point p) const { return playouts_ > 0 ? double(seki_[p]) / playouts_ : 0.0; }

  private:
    void Add(const Board& position, const Board& final);

    int playouts_ = 0;
    std::array<int32_t, kArea> blackMinusWhite_{};
    std::array<int32_t, kArea> seki_{};
};

}  // namespace igo
