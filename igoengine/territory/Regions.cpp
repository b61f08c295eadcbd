/*
 * Splits a mask of board points into connected regions: a scan starts a breadth-first flood at
 * each member not yet labelled, and the flood also notes which colours' stones it meets outside
 * the mask.
 */
#include "territory/Regions.h"

namespace igo {

namespace {

void FloodRegion(const Board& board, const PointMask& members, Point start, RegionMap& map) {
    const auto id = int16_t(map.regions.size());
    Region& region = map.regions.emplace_back();
    map.regionOf[start] = id;
    region.points.push_back(start);
    // The point list doubles as the queue and grows during the loop, hence the index; points are
    // labelled when queued, so each enters once.
    for (size_t i = 0; i < region.points.size(); ++i) {
        board.ForEachNeighbour(region.points[i], [&](Point n) {
            if (!board.IsPoint(n)) return;
            // Membership is tested first, so a stone inside the mask never counts as a border.
            if (members[n]) {
                if (map.regionOf[n] == RegionMap::kNone) {
                    map.regionOf[n] = id;
                    region.points.push_back(n);
                }
            } else if (board[n] == kBlack) {
                region.bordersBlack = true;
            } else if (board[n] == kWhite) {
                region.bordersWhite = true;
            }
        });
    }
}

}  // namespace

RegionMap LabelRegions(const Board& board, const PointMask& members) {
    RegionMap map;
    // Zero is a valid region id, so the zeroed array cannot stand for unlabelled.
    map.regionOf.fill(RegionMap::kNone);
    for (int y = 0; y < board.Size(); ++y) {
        for (int x = 0; x < board.Size(); ++x) {
            const Point p = Board::At(x, y);
            if (members[p] && map.regionOf[p] == RegionMap::kNone) FloodRegion(board, members, p, map);
        }
    }
    return map;
}

PointMask PointsNotOf(const Board& board, Color c) {
    PointMask mask;
    for (int y = 0; y < board.Size(); ++y) {
        for (int x = 0; x < board.Size(); ++x) {
            const Point p = Board::At(x, y);
            if (board[p] != c) mask.set(p);
        }
    }
    return mask;
}

}  // namespace igo
