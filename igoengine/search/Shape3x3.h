#pragma once
// 3x3 shapes around an empty point: a 16-bit code of the eight neighbours (two bits each, the
// board's own colour codes) and a table of good-shape replies (hane, cuts, edge blocks).

#include <bitset>
#include <cstdint>

#include "core/Board.h"

namespace igo {

// Neighbours in the order NW, N, NE, W, E, SW, S, SE, two bits each: the board keeps them.
inline uint16_t NeighbourhoodCode(const Board& board, Point p) {
    return board.Neighbourhood(p);
}

using ShapeTable = std::bitset<65536>;

// The neighbourhood codes whose centre is a good-shape move for `toMove`. Fetch it once when
// testing many points.
const ShapeTable& GoodShapes(Color toMove);

// True when playing the centre of this neighbourhood is a good-shape move for `toMove`.
inline bool IsGoodShape(uint16_t code, Color toMove) {
    return GoodShapes(toMove)[code];
}

}  // namespace igo
