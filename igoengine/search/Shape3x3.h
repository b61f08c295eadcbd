#pragma once
// 3x3 shapes around an empty point: a 16-bit code of the eight neighbours (two bits each, the
// board's own colour codes) and a table of good-shape replies (hane, cuts, edge blocks).

#include <bitset>
#include <cstdint>

#include "core/Board.h"

namespace igo {

// Neighbours in the order NW, N, NE, W, E, SW, S, SE, two bits each.
inline uint16_t NeighbourhoodCode(const Board& board, Point p) {
    constexpr int s = kStride;
    const int offsets[8] = {-s - 1, -s, -s + 1, -1, 1, s - 1, s, s + 1};
    uint16_t code = 0;
    for (int i = 0; i < 8; ++i) code |= uint16_t(board[p + offsets[i]]) << (2 * i);
    return code;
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
