/*
 * Extends a list of handicap stones greedily, scanning the whole board for each new one. Every
 * stone added counts in the next scan, so the same input gives the same points in the same order.
 */
#include "FreeHandicap.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace igo::gtp {
namespace {

int Distance(const Vertex& a, const Vertex& b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

int Line(const Vertex& v, int size) {
    return std::min(std::min(v.x, v.y), std::min(size - 1 - v.x, size - 1 - v.y));
}

bool Taken(const std::vector<Vertex>& stones, const Vertex& v) {
    return std::any_of(stones.begin(), stones.end(),
                       [&](const Vertex& s) { return s.x == v.x && s.y == v.y; });
}

// Far from every stone first; then off the first two lines.
long Score(const std::vector<Vertex>& stones, const Vertex& v, int size) {
    int nearest = std::numeric_limits<int>::max() / 4;
    for (const Vertex& s : stones) nearest = std::min(nearest, Distance(s, v));
    return long(nearest) * 4 + std::min(Line(v, size), 2);
}

}  // namespace

std::vector<Vertex> SpreadStones(std::vector<Vertex> placed, int stones, int boardSize) {
    while (int(placed.size()) < stones) {
        Vertex best;
        long bestScore = -1;
        for (int y = 0; y < boardSize; ++y)
            for (int x = 0; x < boardSize; ++x) {
                const Vertex v{false, x, y};
                if (Taken(placed, v)) continue;
                const long score = Score(placed, v, boardSize);
                if (score > bestScore) bestScore = score, best = v;
            }
        // A free point scores at least 0, so -1 means the board is full.
        if (bestScore < 0) break;
        placed.push_back(best);
    }
    return placed;
}

}  // namespace igo::gtp
