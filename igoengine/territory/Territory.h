#pragma once
// The owner of every point as the game stands: living stones own their points, dead stones
// belong to the other colour, an empty region enclosed by one colour's living stones is its
// territory, and seki and dame belong to nobody. Deterministic: the playouts use a fixed seed.

#include <cstdint>
#include <vector>

#include "core/Board.h"

namespace igo {

struct TerritoryOptions {
    // Both sides have passed: a group without an eye of its own is then dead unless it is in
    // seki. During play (false) it may still make one, and the playouts alone judge it.
    bool gameOver = false;
    int playouts = 0;  // 0: a number that fits the main thread's budget for the position
    uint64_t seed = 0x5EED7E7217042ull;
};

struct Territory {
    BoardArray owner{};             // index x + 19 * y: kBlack, kWhite, or kEmpty (dame, seki)
    std::vector<Point> deadStones;  // stones that are dead, in board order
    std::vector<Point> sekiStones;  // stones that live in seki, in board order
};

Territory EstimateTerritory(const Board& position, Color toMove, const TerritoryOptions& options = {});

// The playouts EstimateTerritory runs by default on this position.
int DefaultPlayouts(const Board& position);

}  // namespace igo
