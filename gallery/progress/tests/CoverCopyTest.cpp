/*
 * Checks how a cover picture gets its holes. A CoverCopy is built from a cover and a clear
 * texture, PunchCells or PunchRect puts clear pixels into the copy, and Apply then hands out the
 * texture to look at. Most checks read single pixels just inside and just outside a punched
 * rectangle, so an edge that is off by one shows up. Coordinates count from the bottom-left
 * corner.
 */
#include <gtest/gtest.h>

#include "CoverCopy.h"
#include "GalleryTestPictures.h"

using gallery::CoverCopy;
using gallery_test::kCoverColour;
using gallery_test::Solid;
using Lumo::Color32;

namespace {

constexpr Color32 kClear{};

TEST(CoverCopyTest, PunchedCellsTakeTheClearPixelsAndTheRestKeepsTheCover) {
    auto cover = Solid(kCoverColour);
    CoverCopy copy(*cover, gallery::MakeTransTexture());
    GameGalleryData::CellArray cells{};
    cells[0] = 1;          // 9 x 9 corner cell: 0..150 both ways from the bottom-left
    // The index is column + row * 9. The cell starts after the border and four cells, 10 + 4 * 140
    // = 570, and ends before 570 + 140 = 710.
    cells[4 + 4 * 9] = 1;  // centre cell: 570..710
    copy.PunchCells(9, cells);
    const Lumo::TexturePtr& shown = copy.Apply();

    EXPECT_EQ(shown->GetPixel(0, 0), kClear);
    EXPECT_EQ(shown->GetPixel(149, 149), kClear);
    EXPECT_EQ(shown->GetPixel(150, 149), kCoverColour);
    EXPECT_EQ(shown->GetPixel(149, 150), kCoverColour);
    EXPECT_EQ(shown->GetPixel(570, 570), kClear);
    EXPECT_EQ(shown->GetPixel(709, 709), kClear);
    EXPECT_EQ(shown->GetPixel(710, 709), kCoverColour);
    EXPECT_EQ(shown->GetPixel(1279, 1279), kCoverColour);
}

TEST(CoverCopyTest, ClearBlockIsTakenFromTheLowerLeftCorner) {
    auto cover = Solid(kCoverColour);
    auto clear = Lumo::Texture::Create(200, 200);
    clear->SetPixel(0, 0, Color32{1, 2, 3, 4});    // bottom-left: lands on the cell's own corner
    clear->SetPixel(0, 199, Color32{9, 9, 9, 9});  // top row: outside a 150 block
    CoverCopy copy(*cover, clear);
    copy.PunchRect({100, 300, 150, 150});
    const auto& shown = copy.Apply();
    EXPECT_EQ(shown->GetPixel(100, 300), (Color32{1, 2, 3, 4}));
    // Row 449 is the top row of the punched block and takes row 149 of the clear texture, so the
    // marked row 199 must not turn up.
    EXPECT_EQ(shown->GetPixel(100, 449), kClear);
}

TEST(CoverCopyTest, TheCoverItselfStaysWholeAndBothUsePointFiltering) {
    auto cover = Solid(kCoverColour);
    CoverCopy copy(*cover, gallery::MakeTransTexture());
    copy.PunchRect({0, 0, 64, 64});
    const auto& shown = copy.Apply();
    EXPECT_NE(shown, cover);
    EXPECT_EQ(cover->GetPixel(0, 0), kCoverColour);
    EXPECT_TRUE(cover->PointFilter());
    EXPECT_TRUE(shown->PointFilter());
}

TEST(CoverCopyTest, AllCellsOfACallReachTheRendererAsOneChange) {
    auto cover = Solid(kCoverColour);
    CoverCopy copy(*cover, gallery::MakeTransTexture());
    GameGalleryData::CellArray all{};
    all.fill(1);
    // Taken after an Apply with nothing punched, so the three calls below can account for a single
    // step in the version.
    const std::uint64_t before = copy.Apply()->Version();
    copy.PunchCells(9, all);
    copy.PunchCells(13, all);
    copy.PunchCells(19, all);
    EXPECT_EQ(copy.Apply()->Version(), before + 1);
}

TEST(CoverCopyTest, CoverSmallerThanThePicturePunchesOnlyWhatItHas) {
    // The grid is laid out for 1280 pixels. On this cover the second 19 x 19 cell, 96..160, is cut
    // off at 100 and still has to clear pixel (99, 99).
    auto cover = Solid(kCoverColour, 100);
    CoverCopy copy(*cover, gallery::MakeTransTexture());
    GameGalleryData::CellArray all{};
    all.fill(1);
    copy.PunchCells(19, all);
    const auto& shown = copy.Apply();
    EXPECT_EQ(shown->GetPixel(99, 99), kClear);
}

}  // namespace
