/*
 * Collects a chain by spreading out from the starting stone to neighbours of the same colour.
 */
#include "Chain.h"

#include "HCommon.h"

namespace game {

namespace {

bool OnBoard(Point p, int lines) {
    // Boards over 19 lines are refused because BoardIndex would mix up their rows.
    return p.x >= 0 && p.y >= 0 && p.x < lines && p.y < lines && lines <= kBoardStride;
}

}  // namespace

std::vector<Point> ChainAt(const BoardArray& board, int lines, Point start) {
    if (!OnBoard(start, lines)) return {};
    const int colour = board[BoardIndex(start.x, start.y)];
    if (colour == HCommon::SS_EMPTY) return {};
    std::vector<bool> seen(kBoardCells, false);
    seen[BoardIndex(start.x, start.y)] = true;
    std::vector<Point> chain{start};
    // The list is both result and work queue; marking points when they are added keeps each one
    // single.
    for (std::size_t next = 0; next < chain.size(); ++next) {
        const Point p = chain[next];
        for (const Point n :
             {Point{p.x - 1, p.y}, Point{p.x + 1, p.y}, Point{p.x, p.y - 1}, Point{p.x, p.y + 1}}) {
            if (!OnBoard(n, lines) || seen[BoardIndex(n.x, n.y)] || board[BoardIndex(n.x, n.y)] != colour)
                continue;
            seen[BoardIndex(n.x, n.y)] = true;
            chain.push_back(n);
        }
    }
    return chain;
}

}  // namespace game
