#pragma once
// The liberties of a chain as a list, for the end-of-game readings that compare two chains'
// liberties point by point.

#include <algorithm>
#include <vector>

#include "core/Board.h"

namespace igo {

inline bool Contains(const std::vector<Point>& points, Point p) {
    return std::find(points.begin(), points.end(), p) != points.end();
}

inline void AddOnce(std::vector<Point>& points, Point p) {
    if (!Contains(points, p)) points.push_back(p);
}

// The liberties of the chain through `stone`; none for an empty point (a chain that has been taken).
inline std::vector<Point> LibertiesOf(const Board& board, Point stone) {
    std::vector<Point> liberties;
    if (board[stone] == kEmpty) return liberties;
    board.ForEachStone(board.ChainOf(stone), [&](Point s) {
        board.ForEachNeighbour(s, [&](Point n) {
            if (board[n] == kEmpty) AddOnce(liberties, n);
        });
    });
    return liberties;
}

}  // namespace igo
