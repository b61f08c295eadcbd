/*
 * Checks how finished games uncover a character's picture and how that progress is kept. A test
 * may first seed the slot with cells from earlier games; it then starts a board already divided by
 * two walls, ends it with two passes and compares the saved record, the percentage and the
 * overlay's textures. Each board size keeps its own cells, but the overlay shows their union
 * measured on the picture, so overlapping areas count once. A preview during play shows the
 * current position alone and writes nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GallerySlots.h"
#include "Lumo/Image.h"
#include "TestCharacterPack.h"
#include "TwoPlayerBoardTest.h"

namespace board::testing {
namespace {

using CellArray = GameGalleryData::CellArray;

constexpr int kB = HCommon::SS_BLACK;
constexpr int kW = HCommon::SS_WHITE;

// Walls on column 3 (black) and 5 (white) of every row, by default: black owns the columns before
// its wall, white those beyond its own.
std::vector<Stone> Walls(int lines, int blackColumn = 3, int whiteColumn = 5) {
    std::vector<Stone> stones;
    for (int y = 0; y < lines; ++y) {
        stones.push_back({blackColumn, y, kB});
        stones.push_back({whiteColumn, y, kW});
    }
    return stones;
}

// Fills whole columns, both ends included. Cells are packed by the board's own line count, so
// Columns(9, 0, 1) sets indices 0, 1, 9, 10, 18, 19 and so on, 18 in all; the rest of the array
// stays zero.
CellArray Columns(int lines, int from, int to) {
    CellArray cells{};
    for (int x = from; x <= to; ++x)
        for (int k = 0; k < lines; ++k) cells[static_cast<std::size_t>(x + k * lines)] = 1;
    return cells;
}

// The board's gallery overlay over a settled game between two humans, with one character.
class GalleryProgressTest : public TwoPlayerBoardTest {
  protected:
    const int slot = gallery::kFirstGallerySlot;

    void StartWalls(int lines) {
        GameSetup setup = Setup(MBridge::SS_MAN, MBridge::SS_ST_PLAY);
        setup.lines = lines;
        setup.start = Walls(lines);
        Start(setup);
    }
    void FinishWalls(int lines) {
        StartWalls(lines);
        Play({kPass, kPass});
        CloseResult();
    }
    // Has to run before the game ends, since the game adds its cells to what the slot holds then.
    void Seed(int lines, const CellArray& cells) {
        ASSERT_TRUE(gallery::SaveGalleryData(slot, lines, cells));
    }
    GameGalleryData Saved() const {
        GameGalleryData record;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(gallery::LoadGalleryData(slot, record));
        return record;
    }
    std::string Percentage() const { return LabelText(board->Gallery().GalInfoObj(), "PercentageNum"); }
    // Looks below the view of the board size in play, so the game must have been started before a
    // layer is read.
    Lumo::Image* Layer(const char* name) const {
        return board->Board()
            .CurrentBoardObj()
            ->Find(std::string("bg/Gallery/") + name)
            ->GetComponent<Lumo::Image>();
    }

    // As a member it is built after the base class has made the board screen, and destroyed before
    // it.
    TestCharacterPack pack;
};

TEST_F(GalleryProgressTest, GameEndShowsTheUnionOfEarlier9x9AndThis19x19Progress) {
    Seed(9, Columns(9, 0, 1));  // picture columns 0-290
    FinishWalls(19);            // black owns board columns 0-3: picture columns 0-288
    const GameGalleryData record = Saved();
    EXPECT_EQ(record.byIniBoard9, Columns(9, 0, 1));
    EXPECT_EQ(record.byIniBoard19, Columns(19, 0, 3));
    // 290 / 1280 is 22.66 %, and the fraction is dropped rather than rounded up to 23.
    EXPECT_EQ(Percentage(), "22%");  // 290 of 1280 columns; the sum of both would be 45 %
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(Layer("GalleryCha02")->texture, pack.picture());
    const Lumo::TexturePtr& cover = Layer("GalleryCha01_Mask")->texture;
    ASSERT_NE(cover, nullptr);
    // The holes are cut into a separate texture; the pack's own cover stays whole and serves below
    // as the reference.
    EXPECT_NE(cover, pack.cover());
    // Column 200 lies inside both uncovered areas, column 300 just beyond the wider one, which
    // ends at 290.
    EXPECT_EQ(cover->GetPixel(200, 640).a, 0);                               // uncovered
    EXPECT_EQ(cover->GetPixel(300, 640), pack.cover()->GetPixel(300, 640));  // still covered
    EXPECT_EQ(board->Gallery().GalInfoObj()->FindChild("name")->GetComponent<Lumo::Image>()->texture,
              SimpleZipDownloader::Me->galImgNames[0]);
}

TEST_F(GalleryProgressTest, ExactlyOneHundredShowsTheCompletionPicture) {
    // The full 13-line record alone covers the picture, so the 9-line game that follows can only
    // keep it complete.
    Seed(13, Columns(13, 0, 12));
    FinishWalls(9);
    EXPECT_EQ(Percentage(), "100%");
    EXPECT_EQ(Layer("GalleryCha02")->texture, pack.completion());
}

TEST_F(GalleryProgressTest, OneCornerShortShowsTheOrdinaryPictureAt99) {
    CellArray allButTopRight = Columns(19, 0, 18);
    allButTopRight[18 + 18 * 19] = 0;  // 96 x 96 pixels, far from black's side of the 9 x 9 game
    Seed(19, allButTopRight);
    FinishWalls(9);
    // The missing corner is less than one percent of the picture; rounding up would report 100 and
    // bring the completion picture too early.
    EXPECT_EQ(Percentage(), "99%");
    EXPECT_EQ(Layer("GalleryCha02")->texture, pack.picture());
}

TEST_F(GalleryProgressTest, CellsStaySetAfterAGameThatLosesThem) {
    // Columns 6 to 8 go to White in the game below, so they survive only if Black's new columns 0
    // to 3 are added to the record instead of replacing it.
    Seed(9, Columns(9, 6, 8));
    FinishWalls(9);
    const GameGalleryData record = Saved();
    for (int x : {0, 3, 6, 8}) EXPECT_EQ(record.byIniBoard9[static_cast<std::size_t>(x)], 1) << x;
    // Column 4 lies between the walls and belongs to nobody, so neither game has set it.
    EXPECT_EQ(record.byIniBoard9[4], 0);
}

TEST_F(GalleryProgressTest, PreviewShowsOnlyThisPositionAndLeavesTheRecordAlone) {
    Seed(13, Columns(13, 0, 12));
    // The file is compared byte for byte, which would also catch a rewrite that changes the stored
    // data without changing the percentage.
    const auto before = slot_test::ReadFile(slot_test::SlotPath(slot));
    StartWalls(9);
    TapButton(board->Toolbar().itemArea());
    EXPECT_EQ(Percentage(), "44%");  // black's four columns of 9, not the saved 100 %
    EXPECT_EQ(Layer("GalleryCha02")->texture, pack.picture());
    EXPECT_EQ(slot_test::ReadFile(slot_test::SlotPath(slot)), before);
}

TEST_F(GalleryProgressTest, GalleryBackShowsTheResultAgain) {
    FinishWalls(9);
    TapPath("ScaleObj/GalInfoObj/BackBtn");
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(board->Gallery().GalInfoObj()->ActiveSelf());
    EXPECT_TRUE(board->PlayerPanels().PocketTopItem1()->ActiveSelf());
    EXPECT_TRUE(board->Result().GameResultWnd()->ActiveSelf());
}

// Black is the computer and passed last; White's pass ends the game and White's side uncovers.
TEST(GalleryProgressComputerGame, HumanWhiteUncoversWhitesSide) {
    // This test does not use the fixture above, so it empties the folder itself; a record left by
    // another test could otherwise pass for this game's.
    slot_test::ClearDataFolder();
    TestCharacterPack pack;
    BoardFixture f;
    GameSetup setup;
    setup.black = MBridge::SS_COM;
    setup.white = MBridge::SS_MAN;
    // Touching walls leave no neutral column: Black holds 0 to 3 and White 4 to 8.
    setup.start = Walls(9, 3, 4);
    setup.status = MBridge::SS_ST_REPLAY;  // no search while the record is put in
    f.Start(setup);
    // Coordinates of -1 stand for a pass, so Black has passed as move 1 and White is to move.
    BoardFixture::LoadRecord({BoardFixture::Move(1, kB, -1, -1)});
    Engine::DoSS_SetStatus(MBridge::SS_ST_PLAY);
    // Entered a second time so that the screen takes up the loaded record; it is now the human's
    // turn and no search begins.
    f.Enter();
    f.TapButton(f.board->Toolbar().itemPass());
    ASSERT_EQ(f.Status(), MBridge::SS_ST_GAMEOVER);
    GameGalleryData record;
    ASSERT_TRUE(gallery::LoadGalleryData(gallery::kFirstGallerySlot, record));
    EXPECT_EQ(record.byIniBoard9, Columns(9, 4, 8));
}

}  // namespace
}  // namespace board::testing
