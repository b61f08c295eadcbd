/*
 * Floods the points without a living stone into regions, then gives each region an enclosing
 * colour and a seki flag; both lists run parallel to the map's regions, so one region id indexes
 * all three.
 */
#include "territory/OpenAreas.h"

namespace igo {

namespace {

PointMask OpenPoints(const Board& position, const StatusMap& status) {
    PointMask open;
    for (int y = 0; y < position.Size(); ++y) {
        for (int x = 0; x < position.Size(); ++x) {
            const Point p = Board::At(x, y);
            if (!IsLiving(status[p])) open.set(p);
        }
    }
    return open;
}

bool TouchesSeki(const Region& region, const StatusMap& status) {
    for (Point p : region.points) {
        for (int d : kNeighbourOffsets) {
            if (status[p + d] == StoneStatus::kSeki) return true;
        }
    }
    return false;
}

}  // namespace

Color OpenAreas::EnclosingColour(Point p) const {
    const int id = map.regionOf[p];
    // kNone is -1 and would become a huge index, so it is caught before the cast.
    return id == RegionMap::kNone ? kEmpty : enclosedBy[size_t(id)];
}

OpenAreas FindOpenAreas(const Board& position, const StatusMap& status) {
    // The regions' border colours come from the living stones alone: dead stones lie inside.
    OpenAreas areas;
    areas.map = LabelRegions(position, OpenPoints(position, status));
    for (const Region& region : areas.map.regions) {
        const bool seki = TouchesSeki(region, status);
        Color enclosing = kEmpty;
        // Exactly one border flag must be set: black alone gives kBlack, while both or neither, as
        // on an empty board, leave kEmpty.
        if (!seki && region.bordersBlack != region.bordersWhite)
            enclosing = region.bordersBlack ? kBlack : kWhite;
        areas.enclosedBy.push_back(enclosing);
        areas.touchesSeki.push_back(seki);
    }
    return areas;
}

}  // namespace igo
