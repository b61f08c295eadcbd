#pragma once
// A chain's liberties found from scratch by a flood fill: what the board's own counts are
// checked against.

#include <vector>

#include "core/Board.h"

namespace igo {

inline std::vector<Point> LibertiesByFlood(const Board& b, Point chain) {
    std::vector<bool> seen(kArea);
    std::vector<Point> stack{chain}, libs;
    seen[chain] = true;
    while (!stack.empty()) {
        const Point s = stack.back();
        stack.pop_back();
        for (int d : kNeighbourOffsets) {
            const Point q = s + d;
            if (seen[q]) continue;
            if (b[q] == kEmpty) seen[q] = true, libs.push_back(q);
            if (b[q] == b[chain]) seen[q] = true, stack.push_back(q);
        }
    }
    return libs;
}

}  // namespace igo
