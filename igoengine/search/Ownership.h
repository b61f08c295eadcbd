#pragma once
// Who owns each point at the end of the playouts, on average.

#include <array>
#include <cstdint>

#include "core/Board.h"

namespace igo {

class Ownership {
  public:
    // Adds one final playout board.
    void Add(const Board& finalBoard);
    void Merge(const Ownership& other);

    int Playouts() const { return playouts_; }
    // +1: black in every playout, -1: white in every playout.
    double Black(Point p) const { return playouts_ > 0 ? double(sum_[p]) / playouts_ : 0.0; }
    // The same from c's side.
    double For(Color c, Point p) const { return c == kBlack ? Black(p) : -Black(p); }

  private:
    std::array<int32_t, kArea> sum_{};
    int playouts_ = 0;
};

}  // namespace igo
