#pragma once
// A chain: the stones of one colour joined along the lines, which live or die together.

#include <vector>

#include "BoardArray.h"

namespace game {

struct Point {
    int x = -1;
    int y = -1;
    friend bool operator==(Point, Point) = default;
};

// The points of the chain holding the stone at (x, y) of a `lines` board, (x, y) first; empty
// when the point is empty or off the board.
std::vector<Point> ChainAt(const BoardArray& board, int lines, Point start);

}  // namespace game
