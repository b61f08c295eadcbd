/*
 * Checks how uncovered cells become a percentage. MaskCells marks the rectangles of the set cells
 * in a table with one byte per picture pixel, and MaskPercentage turns the number of marked bytes
 * into a whole number. Marks from several board sizes can go into the same table, where a pixel
 * counts once however many cells lie over it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GalleryGeometry.h"
#include "GalleryMask.h"

using gallery::MaskPercentage;
using gallery::MaskTable;
using CellArray = GameGalleryData::CellArray;

namespace {

// Sets just the first n * n entries; the rest of the array stays zero, as a board smaller than 19
// x 19 does not fill it.
CellArray AllCells(int n) {
    CellArray cells{};
    std::fill(cells.begin(), cells.begin() + n * n, 1);
    return cells;
}

// A byte of 1 stands for an uncovered pixel, 0 for one still under the cover.
std::size_t Uncovered(const MaskTable& mask) {
    return static_cast<std::size_t>(std::count(mask.begin(), mask.end(), 1));
}

TEST(GalleryMaskTest, SetMaskBytesMarksTheBlockCountedFromTheBottom) {
    MaskTable mask = gallery::NewMaskTable();
    ASSERT_EQ(mask.size(), 1638400u);
    gallery::setMaskBytes(mask, 3, 2, 4, 5);
    EXPECT_EQ(Uncovered(mask), 20u);
    EXPECT_EQ(mask[3 + 2 * 1280], 1);
    // The block is 4 wide and 5 high from (3, 2), so its last pixel is (3 + 3, 2 + 4) = (6, 6).
    // The two checks below step one past it to the right and upwards.
    EXPECT_EQ(mask[6 + 6 * 1280], 1);
    EXPECT_EQ(mask[7 + 6 * 1280], 0);
    EXPECT_EQ(mask[3 + 7 * 1280], 0);
}

TEST(GalleryMaskTest, SetMaskBytesLeavesOutWhatLiesBeyondThePicture) {
    MaskTable mask = gallery::NewMaskTable();
    gallery::setMaskBytes(mask, 1270, 1275, 20, 20);
    // Of the 20 x 20 block only columns 1270..1279 and rows 1275..1279 lie inside, 10 * 5 = 50
    // pixels.
    EXPECT_EQ(Uncovered(mask), 50u);
}

struct PercentageCase {
    const char* name;
    std::size_t pixels;
    int percentage;
    friend void PrintTo(const PercentageCase& c, std::ostream* os) { *os << c.name; }
};

class PercentageTest : public ::testing::TestWithParam<PercentageCase> {};

// The share is cut off, not rounded. 16383 of 1638400 pixels is 99.99 % of one percent and gives
// 0, and one pixel short of the whole gives 99, so 100 is reached only with the full picture.
TEST_P(PercentageTest, SinglePrecisionShareTruncated) {
    EXPECT_EQ(gallery::PercentageOf(GetParam().pixels), GetParam().percentage);
}

INSTANTIATE_TEST_SUITE_P(PixelCounts, PercentageTest,
                         ::testing::Values(PercentageCase{"Nothing", 0, 0},
                                           PercentageCase{"OnePixelShortOfOnePercent", 16383, 0},
                                           PercentageCase{"ExactlyOnePercent", 16384, 1},
                                           PercentageCase{"OneInterior9x9Cell", 140 * 140, 1},
                                           PercentageCase{"All19x19ButOneCornerCell", 1638400 - 96 * 96, 99},
                                           PercentageCase{"AllButOnePixel", 1638399, 99},
                                           PercentageCase{"Everything", 1638400, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GalleryMaskTest, OneInterior9x9CellIsOnePercent) {
    MaskTable mask = gallery::NewMaskTable();
    CellArray cells{};
    cells[4 + 4 * 9] = 1;
    gallery::MaskCells(mask, 9, cells);
    EXPECT_EQ(Uncovered(mask), 19600u);
    EXPECT_EQ(MaskPercentage(mask), 1);
}

TEST(GalleryMaskTest, EveryCellOfAnyOneSizeIsExactlyOneHundred) {
    for (int n : {9, 13, 19}) {
        // A new table for each size, since marks add up and the first full board would already
        // give 100 for the others.
        MaskTable mask = gallery::NewMaskTable();
        gallery::MaskCells(mask, n, AllCells(n));
        EXPECT_EQ(MaskPercentage(mask), 100) << n;
    }
}

TEST(GalleryMaskTest, All19x19CellsButOneCornerIs99) {
    MaskTable mask = gallery::NewMaskTable();
    CellArray cells = AllCells(19);
    cells[18 + 18 * 19] = 0;  // top-right corner, 96 x 96 pixels
    gallery::MaskCells(mask, 19, cells);
    EXPECT_EQ(Uncovered(mask), 1638400u - 9216u);
    EXPECT_EQ(MaskPercentage(mask), 99);
}

TEST(GalleryMaskTest, ProgressOfTwoSizesCountsTheUnionOfTheirRectangles) {
    // The 9 x 9 corner cell (0..150 both ways) contains the 19 x 19 corner cell (0..96), and the
    // 19 x 19 cell (1, 0) (x 96..160, y 0..96) reaches past it by 10 columns.
    CellArray nine{};
    nine[0] = 1;
    CellArray nineteen{};
    nineteen[0] = 1;
    nineteen[1] = 1;
    MaskTable mask = gallery::NewMaskTable();
    gallery::MaskCells(mask, 9, nine);
    gallery::MaskCells(mask, 19, nineteen);
    // The union is 22500 + 960 = 23460 pixels, about 1.43 %, which is cut to 1.
    EXPECT_EQ(Uncovered(mask), 150u * 150u + 10u * 96u);
    EXPECT_EQ(MaskPercentage(mask), 1);  // the sum, 22 500 + 9 216 + 6 144 pixels, is 2 %
}

TEST(GalleryMaskTest, OtherBoardSizesMaskNothing) {
    MaskTable mask = gallery::NewMaskTable();
    // All 49 cells are set, so the empty table comes from the unsupported size and not from empty
    // input.
    gallery::MaskCells(mask, 7, AllCells(7));
    EXPECT_EQ(Uncovered(mask), 0u);
}

}  // namespace
