#include "GalleryGeometry.h"

namespace gallery {
namespace {

// One axis: band i of the grid, widened to the picture's edge on the first and last band.
void Band(const CellGrid& grid, int i, int& start, int& length) {
    const int from = i == 0 ? 0 : grid.border + i * grid.cell;
    const int to = i == grid.lines - 1 ? kPictureSide : grid.border + (i + 1) * grid.cell;
    start = from;
    length = to - from;
}

}  // namespace

std::optional<CellGrid> GridOf(int boardSize) {
    switch (boardSize) {
        case 9:
            return CellGrid{9, 10, 140};
        case 13:
            return CellGrid{13, 16, 96};
        case 19:
            return CellGrid{19, 32, 64};
        default:
            return std::nullopt;
    }
}

Lumo::RectInt CellRect(const CellGrid& grid, int x, int k) {
    Lumo::RectInt rect;
    Band(grid, x, rect.x, rect.width);
    Band(grid, k, rect.y, rect.height);
    return rect;
}

}  // namespace gallery
