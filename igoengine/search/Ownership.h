#pragma once
// Who owns each point at the end of the playouts, on average; and the count of the position
// as it stands, with the stones the playouts lose treated as dead.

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

// Area count of the position if the game ended now (black minus white, no komi): stones that
// mostly die in the playouts are removed, and every empty region bordered by one colour only
// belongs to it.
int AreaNow(const Board& board, const Ownership& ownership);

}  // namespace igo
