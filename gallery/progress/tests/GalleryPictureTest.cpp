/*
 * Checks what the gallery layers show for a saved record or for the cells of one board.
 * ShowSavedProgress and ShowBoardCells fill the mask, set the textures and the percentage label,
 * and return the same percentage. The fixture builds the layers and opaque test pictures in
 * memory, and the tests then compare texture pointers to see which picture was chosen and read
 * pixels to see where the cover was opened.
 */
#include <gtest/gtest.h>

#include "CoverCopy.h"
#include "GalleryPicture.h"
#include "GalleryTestPictures.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/Node.h"

using gallery_test::kCoverColour;
using gallery_test::Solid;
using CellArray = GameGalleryData::CellArray;

namespace {

// The four pictures of a character and the layers of a screen that shows them.
class GalleryPictureTest : public ::testing::Test {
  protected:
    // The large pictures are handed over as callables made by Given, while the name plate is a
    // plain texture. The members declared below already have their initial values when this body
    // runs, so root and the textures can be used here.
    GalleryPictureTest() {
        pictures.cover = gallery::Given(cover);
        pictures.picture = gallery::Given(picture);
        pictures.completion = gallery::Given(completion);
        pictures.namePlate = Solid({0, 0, 0, 255}, 8);
        layers.picture = root->AddChild("GalleryCha02")->AddComponent<Lumo::Image>();
        layers.cover = root->AddChild("GalleryCha01_Mask")->AddComponent<Lumo::Image>();
        layers.namePlate = root->AddChild("name")->AddComponent<Lumo::Image>();
        layers.percentage = root->AddChild("PercentageNum")->AddComponent<Lumo::Label>();
        layers.transTexture = gallery::MakeTransTexture();
    }

    static CellArray AllCells(int n) {
        CellArray cells{};
        std::fill(cells.begin(), cells.begin() + n * n, 1);
        return cells;
    }

    Lumo::TexturePtr cover = Solid(kCoverColour);
    Lumo::TexturePtr picture = Solid({200, 10, 10, 255});
    Lumo::TexturePtr completion = Solid({10, 200, 10, 255});
    std::shared_ptr<Lumo::Node> root = Lumo::Node::Create("Gallery");
    gallery::CharacterPictures pictures;
    gallery::GalleryLayers layers;
    gallery::MaskTable mask;
};

TEST_F(GalleryPictureTest, FullRecordShowsTheCompletionPictureAt100) {
    GameGalleryData record;
    // One full board size is enough for 100 %, as its cells alone tile the picture; the other two
    // arrays stay empty.
    record.byIniBoard13 = AllCells(13);
    EXPECT_EQ(gallery::ShowSavedProgress(layers, pictures, mask, record), 100);
    EXPECT_EQ(layers.picture->texture, completion);
    EXPECT_EQ(layers.percentage->text, "100%");
    EXPECT_EQ(layers.namePlate->texture, pictures.namePlate);
    // The layer must hold the punched copy, not the cover texture itself.
    EXPECT_NE(layers.cover->texture, cover);
    EXPECT_EQ(layers.cover->texture->GetPixel(640, 640).a, 0);
}

TEST_F(GalleryPictureTest, RecordOneCornerShortShowsTheOrdinaryPictureAt99) {
    GameGalleryData record;
    record.byIniBoard19 = AllCells(19);
    record.byIniBoard19[0] = 0;  // bottom-left corner cell, 96 x 96
    EXPECT_EQ(gallery::ShowSavedProgress(layers, pictures, mask, record), 99);
    EXPECT_EQ(layers.picture->texture, picture);
    EXPECT_EQ(layers.percentage->text, "99%");
    // The corner cell is border 32 + cell 64 = 96 pixels wide, so 95 is its last covered pixel and
    // (96, 96) already belongs to the next cell on the diagonal.
    EXPECT_EQ(layers.cover->texture->GetPixel(95, 95), kCoverColour);
    EXPECT_EQ(layers.cover->texture->GetPixel(96, 96).a, 0);
}

TEST_F(GalleryPictureTest, EmptyRecordIsFullyCoveredAtZero) {
    EXPECT_EQ(gallery::ShowSavedProgress(layers, pictures, mask, GameGalleryData{}), 0);
    EXPECT_EQ(layers.percentage->text, "0%");
    EXPECT_EQ(layers.picture->texture, picture);
    // Compares the pixels and not the pointers, so the layer may show an untouched copy of the
    // cover.
    EXPECT_EQ(layers.cover->texture->GetPixels(), cover->GetPixels());
}

TEST_F(GalleryPictureTest, BoardPreviewNeverShowsTheCompletionPicture) {
    // The percentage is 100 as for a full record, yet only the saved progress switches to the
    // completion picture.
    EXPECT_EQ(gallery::ShowBoardCells(layers, pictures, mask, 9, AllCells(9)), 100);
    EXPECT_EQ(layers.picture->texture, picture);
    EXPECT_EQ(layers.percentage->text, "100%");
}

TEST_F(GalleryPictureTest, EachCallStartsFromAnEmptyMask) {
    GameGalleryData record;
    record.byIniBoard9 = AllCells(9);
    // Marks the whole shared mask first. If the next call kept those marks it would return 100
    // instead of the 1 % of a single cell.
    gallery::ShowSavedProgress(layers, pictures, mask, record);
    CellArray one{};
    one[4 + 4 * 9] = 1;
    EXPECT_EQ(gallery::ShowBoardCells(layers, pictures, mask, 9, one), 1);
    // An interior cell of the 9 x 9 grid is 140 * 140 = 19600 pixels.
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 1), 19600);
}

TEST_F(GalleryPictureTest, MissingCoverLeavesTheCoverLayerEmpty) {
    pictures.cover = gallery::Given(nullptr);
    // The percentage is worked out from the mask, so it stays right even when there is no cover to
    // punch.
    EXPECT_EQ(gallery::ShowBoardCells(layers, pictures, mask, 9, AllCells(9)), 100);
    EXPECT_EQ(layers.cover->texture, nullptr);
}

TEST_F(GalleryPictureTest, WithoutAPackLoaderACharacterShowsStandIns) {
    const gallery::CharacterPictures none = gallery::PicturesOfCharacter(0);
    // Kept in a variable because the checks after ShowBoardCells need the textures handed out
    // here: the picture layer must get the very same one from a second call.
    const Lumo::TexturePtr standInCover = none.cover();
    const Lumo::TexturePtr standInPicture = none.picture();
    ASSERT_NE(standInCover, nullptr);
    ASSERT_NE(standInPicture, nullptr);
    ASSERT_NE(none.completion(), nullptr);
    ASSERT_NE(none.namePlate, nullptr);
    EXPECT_EQ(none.namePlate->GetPixel(0, 0).a, 0);
    EXPECT_EQ(standInPicture->GetPixel(0, 0).a, 255);

    // The stand-in cover takes punched cells like a real one and stays whole elsewhere.
    CellArray corner{};
    corner[0] = 1;  // bottom-left cell of a 9 x 9 board: 150 x 150 with its border
    // 150 * 150 = 22500 pixels are about 1.37 % of the picture, cut to 1.
    EXPECT_EQ(gallery::ShowBoardCells(layers, none, mask, 9, corner), 1);
    EXPECT_EQ(layers.picture->texture, standInPicture);
    EXPECT_EQ(layers.cover->texture->GetPixel(20, 20).a, 0);
    EXPECT_EQ(layers.cover->texture->GetPixel(640, 640).a, 255);
    // The same pixel that is clear on the layer is still opaque here, so the hole went into a
    // copy.
    EXPECT_EQ(standInCover->GetPixel(20, 20).a, 255);
    EXPECT_EQ(layers.namePlate->texture, none.namePlate);
}

}  // namespace
