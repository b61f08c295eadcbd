#pragma once

#include "Lumo/Math.h"

#include <vector>

namespace Scenes {

// The board picture is square and as wide as the canvas.
inline constexpr float kBoardSide = 720;

// Where the points of an N-line board lie on the board picture. The lattice
// matches the gallery picture's cells (a border strip, then N equal cells), so
// each cell of the picture sits under its point.
struct BoardGeometry {
    int lines = 19;
    float spacing = 36;  // canvas units between neighbouring points
    float margin = 36;   // canvas units from the picture's edge to the outer line

    // 9, 13 or 19 lines; any other count gets the 19-line geometry.
    static BoardGeometry For(int lines);

    // Point (x, y), x to the right and y downward from the top-left point, as an
    // offset from the board's centre point with y up: the lattice the point views sit on.
    Lumo::Vec2 PointOffset(int x, int y) const {
        const float c = (lines - 1) / 2.0f;
        return {(x - c) * spacing, -(y - c) * spacing};
    }
    // The same point measured from the picture's left or top edge.
    float FromEdge(int index) const { return margin + index * spacing; }

    struct Point {
        int x, y;
    };
    // The star points (hoshi) drawn on the board.
    std::vector<Point> StarPoints() const;
};

}  // namespace Scenes
