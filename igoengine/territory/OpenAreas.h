#pragma once
// What lies between the living stones once the dead are taken off: connected areas of empty
// points and dead stones, each enclosed by one colour or by nobody.

#include <vector>

#include "core/Board.h"
#include "territory/Regions.h"
#include "territory/StoneStatus.h"

namespace igo {

struct OpenAreas {
    RegionMap map;
    // Per region: the colour whose living stones alone border it; kEmpty when both colours
    // do, when nobody does, or when a group in seki does (its eyes count for nobody).
    std::vector<Color> enclosedBy;
    // Per region: a group in seki borders it.
    std::vector<bool> touchesSeki;

    // The colour enclosing the area of an open point (kEmpty for a living stone's point).
    Color EnclosingColour(Point p) const;
};

OpenAreas FindOpenAreas(const Board& position, const StatusMap& status);

}  // namespace igo
