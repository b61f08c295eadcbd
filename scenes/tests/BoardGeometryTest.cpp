/*
 * Checks the board lattice for the three board sizes against spacings, margins and star counts
 * worked out by hand, then the star columns of the two smaller boards.
 */
#include "scenes/BoardGeometry.h"

#include <gtest/gtest.h>

namespace Scenes {
namespace {

struct GeometryCase {
    int lines;
    float spacing;
    float margin;
    std::size_t stars;
};

class BoardGeometryOf : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(BoardGeometryOf, LatticeFillsTheBoardAndMatchesTheGalleryCells) {
    const GeometryCase c = GetParam();
    const BoardGeometry g = BoardGeometry::For(c.lines);
    EXPECT_EQ(g.lines, c.lines);
    EXPECT_FLOAT_EQ(g.spacing, c.spacing);
    EXPECT_FLOAT_EQ(g.margin, c.margin);
    // The last line plus a margin must land on the far edge: for 9 lines, 45 + 8 * 78.75 + 45 =
    // 720.
    EXPECT_FLOAT_EQ(g.FromEdge(c.lines - 1) + g.margin, kBoardSide);
    EXPECT_EQ(g.StarPoints().size(), c.stars);
    // Line counts are odd, so a middle point exists: index 4 of 0 to 8 on 9 lines.
    const int centre = (c.lines - 1) / 2;
    EXPECT_EQ(g.PointOffset(centre, centre), (Lumo::Vec2{0, 0}));
    // x to the right, y up: the top-left point is left of and above the centre.
    EXPECT_FLOAT_EQ(g.PointOffset(0, 0).x, -centre * c.spacing);
    // On 9 lines the corner lies at (-315, 315), four spacings from the centre each way.
    EXPECT_FLOAT_EQ(g.PointOffset(0, 0).y, centre * c.spacing);
}

// Gallery picture: 1280 pixels = border + N cells + border, scaled to the 720-unit board.
INSTANTIATE_TEST_SUITE_P(Sizes, BoardGeometryOf,
                         ::testing::Values(GeometryCase{19, 36, 36, 9}, GeometryCase{13, 54, 36, 5},
                                           GeometryCase{9, 78.75f, 45, 5}),
                         [](const auto& info) { return std::to_string(info.param.lines) + "Lines"; });

// Relies on the order of StarPoints as well as its values: on 9 lines the last star is in the
// centre column, 4.
TEST(BoardGeometry, StarPointsOfTheSmallBoards) {
    const auto stars9 = BoardGeometry::For(9).StarPoints();
    EXPECT_EQ(stars9.front().x, 2);
    EXPECT_EQ(stars9.back().x, 4);
    const auto stars13 = BoardGeometry::For(13).StarPoints();
    EXPECT_EQ(stars13.front().x, 3);
    EXPECT_EQ(stars13[1].x, 9);
}

}  // namespace
}  // namespace Scenes
