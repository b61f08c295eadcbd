#include "territory/UnconditionalLife.h"

#include <algorithm>
#include <vector>

namespace igo {

namespace {

// What the iteration needs of one region of points not of colour c.
struct Enclosure {
    std::vector<Point> borderChains;  // chains of colour c touching the region
    std::vector<Point> vitalTo;       // chains of which every empty point of the region is a liberty
    bool enclosed = true;             // every border chain is still a candidate
};

bool TouchesChain(const Board& board, Point p, Point chain) {
    bool touches = false;
    board.ForEachNeighbour(p, [&](Point n) {
        touches = touches || (board.IsPoint(n) && board[n] != kEmpty && board.ChainOf(n) == chain);
    });
    return touches;
}

Enclosure DescribeRegion(const Board& board, const Region& region, Color c) {
    Enclosure e;
    for (Point p : region.points) {
        board.ForEachNeighbour(p, [&](Point n) {
            if (board.IsPoint(n) && board[n] == c) e.borderChains.push_back(board.ChainOf(n));
        });
    }
    std::sort(e.borderChains.begin(), e.borderChains.end());
    e.borderChains.erase(std::unique(e.borderChains.begin(), e.borderChains.end()), e.borderChains.end());
    for (Point chain : e.borderChains) {
        const bool vital = std::all_of(region.points.begin(), region.points.end(), [&](Point p) {
            return board[p] != kEmpty || TouchesChain(board, p, chain);
        });
        if (vital) e.vitalTo.push_back(chain);
    }
    return e;
}

}  // namespace

UnconditionalLife FindUnconditionalLife(const Board& board, Color c) {
    const RegionMap map = LabelRegions(board, PointsNotOf(board, c));
    std::vector<Enclosure> enclosures;
    enclosures.reserve(map.regions.size());
    for (const Region& region : map.regions) enclosures.push_back(DescribeRegion(board, region, c));

    PointMask candidate;  // chain representatives still believed alive
    for (const Enclosure& e : enclosures) {
        for (Point chain : e.borderChains) candidate.set(chain);
    }

    for (bool changed = true; changed;) {
        changed = false;
        // A chain needs two enclosed regions vital to it.
        std::array<uint8_t, kArea> vitalCount{};
        for (const Enclosure& e : enclosures) {
            if (!e.enclosed) continue;
            for (Point chain : e.vitalTo) vitalCount[chain] = uint8_t(std::min(vitalCount[chain] + 1, 2));
        }
        for (const Enclosure& e : enclosures) {
            for (Point chain : e.borderChains) {
                if (candidate[chain] && vitalCount[chain] < 2) {
                    candidate.reset(chain);
                    changed = true;
                }
            }
        }
        // A region stays enclosed only while all its border chains are candidates.
        for (Enclosure& e : enclosures) {
            if (!e.enclosed) continue;
            if (std::any_of(e.borderChains.begin(), e.borderChains.end(),
                            [&](Point chain) { return !candidate[chain]; })) {
                e.enclosed = false;
                changed = true;
            }
        }
    }

    UnconditionalLife life;
    for (size_t i = 0; i < enclosures.size(); ++i) {
        const Enclosure& e = enclosures[i];
        for (Point chain : e.borderChains) {
            if (candidate[chain]) board.ForEachStone(chain, [&](Point s) { life.aliveStones.set(s); });
        }
        const bool safe = e.enclosed && std::any_of(e.vitalTo.begin(), e.vitalTo.end(),
                                                    [&](Point chain) { return candidate[chain]; });
        if (safe) {
            for (Point p : map.regions[i].points) life.safePoints.set(p);
        }
    }
    return life;
}

}  // namespace igo
