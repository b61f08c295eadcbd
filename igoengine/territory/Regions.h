#pragma once
// Connected sets of points (four-neighbour connectivity) on a padded board, with the stones
// of each colour that border them. Both the life analysis and the count work on regions.

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "core/Board.h"

namespace igo {

using PointMask = std::bitset<kArea>;

struct Region {
    std::vector<Point> points;
    bool bordersBlack = false;
    bool bordersWhite = false;
    bool Borders(Color c) const { return c == kBlack ? bordersBlack : bordersWhite; }
};

struct RegionMap {
    static constexpr int kNone = -1;
    std::array<int16_t, kArea> regionOf{};  // kNone outside every region
    std::vector<Region> regions;
};

// The maximal connected sets of board points in `members`; a region borders a colour when a
// stone of that colour outside `members` touches it.
RegionMap LabelRegions(const Board& board, const PointMask& members);

// The board points holding no stone of colour c (empty points and opposing stones).
PointMask PointsNotOf(const Board& board, Color c);

}  // namespace igo
