/*
 * Checks the grid that divides the gallery picture into one cell per board point. GridOf gives the
 * border, the cell side and the number of lines for a board size, and CellRect turns a column and
 * a row into pixels. Together the cells must fill the whole picture, with the outer cells taking
 * in the border.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GalleryGeometry.h"

using gallery::CellRect;
using gallery::GridOf;
using Lumo::RectInt;

namespace {

class GalleryGeometryTest : public ::testing::TestWithParam<int> {};

TEST_P(GalleryGeometryTest, CellsTileThePictureExactly) {
    const auto grid = GridOf(GetParam());
    ASSERT_TRUE(grid);
    // For 9 lines this is 10 * 2 + 9 * 140 = 1280.
    EXPECT_EQ(grid->border * 2 + grid->lines * grid->cell, gallery::kPictureSide);
    std::vector<int> covered(gallery::kPictureSide * gallery::kPictureSide, 0);
    for (int x = 0; x < grid->lines; ++x)
        for (int k = 0; k < grid->lines; ++k) {
            const RectInt r = CellRect(*grid, x, k);
            for (int py = r.y; py < r.y + r.height; ++py)
                for (int px = r.x; px < r.x + r.width; ++px) ++covered[px + py * gallery::kPictureSide];
        }
    // Each pixel must be counted exactly once: a gap would leave a 0 and an overlap a 2.
    EXPECT_EQ(std::count(covered.begin(), covered.end(), 1), static_cast<long>(covered.size()));
}

TEST_P(GalleryGeometryTest, CornerCellsTakeTheBorderAndInteriorCellsDoNot) {
    const auto grid = GridOf(GetParam());
    ASSERT_TRUE(grid);
    const int n = grid->lines, b = grid->border, c = grid->cell;
    EXPECT_EQ(CellRect(*grid, 0, 0), (RectInt{0, 0, b + c, b + c}));
    // For 9 lines the last cell starts at 10 + 8 * 140 = 1130 and is 150 wide, so it ends at 1280.
    EXPECT_EQ(CellRect(*grid, n - 1, n - 1), (RectInt{b + (n - 1) * c, b + (n - 1) * c, b + c, b + c}));
    EXPECT_EQ(CellRect(*grid, 1, 2), (RectInt{b + c, b + 2 * c, c, c}));
    EXPECT_LE(b + c, gallery::kLargestCellSide);
}

INSTANTIATE_TEST_SUITE_P(BoardSizes, GalleryGeometryTest, ::testing::Values(9, 13, 19));

TEST(GalleryGeometryTest, BordersAndCellsOfTheThreeSizes) {
    EXPECT_EQ(GridOf(9)->border, 10);
    EXPECT_EQ(GridOf(9)->cell, 140);
    EXPECT_EQ(GridOf(13)->border, 16);
    EXPECT_EQ(GridOf(13)->cell, 96);
    EXPECT_EQ(GridOf(19)->border, 32);
    EXPECT_EQ(GridOf(19)->cell, 64);
    EXPECT_FALSE(GridOf(7));
}

}  // namespace
