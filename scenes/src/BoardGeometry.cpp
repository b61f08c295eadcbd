/*
 * Gives the line spacing, first-line offset and star points for boards of 9, 13 and 19 lines,
 * scaled from a picture 1280 pixels wide.
 */
#include "scenes/BoardGeometry.h"

namespace Scenes {
namespace {

// The gallery picture: 1280 pixels, a border strip, then N cells.
constexpr float kPictureSide = 1280;

// Borders and cells fill the picture, as 2 * 10 + 9 * 140 = 1280; lines run through the cell
// centres, hence the half cell.
BoardGeometry FromPicture(int lines, float border, float cell) {
    const float unit = kBoardSide / kPictureSide;
    return {lines, cell * unit, (border + cell / 2) * unit};
}

}  // namespace

BoardGeometry BoardGeometry::For(int lines) {
    switch (lines) {
        case 9:
            return FromPicture(9, 10, 140);
        case 13:
            return FromPicture(13, 16, 96);
        // Other counts become 19, so callers should read lines from the result.
        default:
            return FromPicture(19, 32, 64);
    }
}

std::vector<BoardGeometry::Point> BoardGeometry::StarPoints() const {
    const int edge = lines >= 13 ? 3 : 2;
    const int far = lines - 1 - edge;
    const int centre = (lines - 1) / 2;
    std::vector<Point> stars{{edge, edge}, {far, edge}, {edge, far}, {far, far}, {centre, centre}};
    if (lines == 19)
        for (Point p : {Point{centre, edge}, Point{edge, centre}, Point{far, centre}, Point{centre, far}})
            stars.push_back(p);
    return stars;
}

}  // namespace Scenes
