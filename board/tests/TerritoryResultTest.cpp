/*
 * Drives the end of a 9 x 9 game: scoring, correcting the territory by hand, the gallery overlay
 * with its saved progress, and the way on to replay. Most tests use a game with a black wall on
 * column 3 and a white one on column 5. Two passes open the result window, closing it shows the
 * overlay and the result toolbar, and from there the player either scores again or leaves for
 * replay. The territory preview during play and resignation take shorter paths, which must save no
 * progress.
 */
#include <gtest/gtest.h>

#include <string>

#include "GallerySlots.h"
#include "Lumo/CanvasGroup.h"
#include "Lumo/Image.h"
#include "WallsGameTest.h"
#include "scenes/Artwork.h"

namespace board::testing {
namespace {

constexpr std::uint8_t kEmpty = HCommon::SS_EMPTY, kWhite = HCommon::SS_WHITE, kBlack = HCommon::SS_BLACK;

class TerritoryResultTest : public WallsGameTest {};

TEST_F(TerritoryResultTest, TwoPassesScoreTheTerritoryAndWordTheResult) {
    // Columns 0 to 2 are Black's and 6 to 8 White's, 3 x 9 = 27 points each, which also gives the
    // 54 marks. Column 4 touches both walls and belongs to nobody.
    FinishWalls();
    EXPECT_EQ(Status(), MBridge::SS_ST_GAMEOVER);
    EXPECT_TRUE(board->Result().GameResultWnd()->ActiveSelf());
    EXPECT_TRUE(board->Result().GameJiaiWnd()->ActiveSelf());
    // 27 points each (the totals leave the komi out); White's komi of 6.5 decides.
    EXPECT_EQ(Sentence(), "白の6目半勝ちです。");
    EXPECT_EQ(board->Result().GameResultLb2()->text, "ありがとうございました。");
    EXPECT_EQ(board->Result().GameJiaiBLb()->text, "27");
    EXPECT_EQ(board->Result().GameJiaiWLb()->text, "27");
    // Marks on the two territories only, none on the walls or the neutral column.
    EXPECT_EQ(MarkSprite(0, 0), Scenes::SpriteNames::kBlackTerritory);
    EXPECT_EQ(MarkSprite(8, 8), Scenes::SpriteNames::kWhiteTerritory);
    EXPECT_EQ(Mark(3, 4), nullptr);
    EXPECT_EQ(Mark(4, 4), nullptr);
    EXPECT_EQ(MarkCount(), 54);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(TerritoryResultTest, ClosingTheResultShowsTheOverlayAndTheResultToolbar) {
    FinishWalls();
    CloseResult();
    EXPECT_FALSE(board->Result().GameResultWnd()->ActiveSelf());
    EXPECT_FALSE(board->Result().GameJiaiWnd()->ActiveSelf());
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(board->Gallery().GalInfoObj()->ActiveSelf());
    EXPECT_FALSE(board->PlayerPanels().PocketTopItem1()->ActiveSelf());
    EXPECT_FALSE(board->PlayerPanels().PocketBottomItem1()->ActiveSelf());
    EXPECT_TRUE(board->Toolbar().itemResultArea()->GetNode()->ActiveSelf());
    EXPECT_TRUE(board->Toolbar().itemResultAreaEnd()->GetNode()->ActiveSelf());
    EXPECT_FALSE(board->Toolbar().itemPass()->GetNode()->ActiveSelf());
    // Closing the window does not leave the finished game yet: the territory can still be
    // corrected before replay.
    EXPECT_EQ(Status(), MBridge::SS_ST_GAMEOVER);
}

TEST_F(TerritoryResultTest, DeadWhiteGroupCountsOnlyAfterTheResultButton) {
    FinishWalls();
    CloseResult();
    UncoverBoard();
    // Each of the nine stones of White's wall is edited. A dead stone carries the mark of the
    // other colour, hence black territory on a white stone.
    for (int y = 0; y < 9; ++y) board->onEditArea(5, y);
    EXPECT_EQ(MarkSprite(5, 4), Scenes::SpriteNames::kBlackTerritory);
    EXPECT_EQ(Area(5, 4), kBlack);

    // The engine still scores the territory it was handed.
    std::int32_t black = 0, white = 0;
    // 65 tenths, White by 6.5: the result from before the edits. They reach the score only when
    // the result button is tapped below.
    EXPECT_EQ(Engine::DoSS_CalcResult(black, white), 65);

    TapButton(board->Toolbar().itemResultArea());
    EXPECT_TRUE(board->Result().GameResultWnd()->ActiveSelf());
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(board->PlayerPanels().PocketTopItem1()->ActiveSelf());
    // A match at position 0 means that the sentence starts with Black as the winner.
    EXPECT_EQ(Sentence().rfind("黒の", 0), 0u) << Sentence();
    // The nine points under the dead stones come on top of the 27. It is a lower bound, so the
    // test does not fix what the neutral column adds.
    EXPECT_GE(std::stoi(board->Result().GameJiaiBLb()->text), 27 + 9);
}

TEST_F(TerritoryResultTest, CorrectionCyclesAnEmptyPointAndTogglesAStone) {
    FinishWalls();
    CloseResult();
    UncoverBoard();
    // The neutral point (4, 4): none, black, white, none.
    const std::pair<std::string, std::uint8_t> cycle[] = {
        {std::string(Scenes::SpriteNames::kBlackTerritory), kBlack},
        {std::string(Scenes::SpriteNames::kWhiteTerritory), kWhite},
        {"", kEmpty}};
    // Each round makes one edit on top of the one before, so the order of the table is the order
    // of the cycle. The empty sprite name stands for no mark.
    for (const auto& [sprite, owner] : cycle) {
        board->onEditArea(4, 4);
        EXPECT_EQ(MarkSprite(4, 4), sprite);
        EXPECT_EQ(Area(4, 4), owner);
    }
    // The black stone (3, 0): dead (white's point), then alive again.
    board->onEditArea(3, 0);
    // A stone has two states where an empty point has three: marked for the other side, or
    // unmarked with no owner.
    EXPECT_EQ(MarkSprite(3, 0), Scenes::SpriteNames::kWhiteTerritory);
    EXPECT_EQ(Area(3, 0), kWhite);
    board->onEditArea(3, 0);
    EXPECT_EQ(Mark(3, 0), nullptr);
    EXPECT_EQ(Area(3, 0), kEmpty);
}

TEST_F(TerritoryResultTest, ResultEndButtonGoesToReplayWithoutMarks) {
    FinishWalls();
    CloseResult();
    TapButton(board->Toolbar().itemResultAreaEnd());
    EXPECT_EQ(Status(), MBridge::SS_ST_REPLAY);
    EXPECT_EQ(MarkCount(), 0);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(board->Gallery().GalInfoObj()->ActiveSelf());
    EXPECT_TRUE(board->MoveCounter().KifuStepWnd()->ActiveSelf());
    // 18 wall stones and two passes.
    EXPECT_EQ(board->MoveCounter().KifuStepLB()->text, "20");
    EXPECT_EQ(board->MoveCounter().KifuStepTotalLB()->text, "20");
    EXPECT_TRUE(board->Toolbar().itemFirst()->GetNode()->ActiveSelf());
}

TEST_F(TerritoryResultTest, TapWhileTheOverlayShowsEndsTheResultView) {
    FinishWalls();
    CloseResult();
    // One tap on the covered board does the same as the end button: it goes to replay and edits
    // nothing.
    TapPoint(4, 4);
    EXPECT_EQ(Status(), MBridge::SS_ST_REPLAY);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(TerritoryResultTest, PreviewDuringPlayLeavesNoMarksOnceClosed) {
    // The walls stand but nobody has passed, so the game is still in play with 18 moves.
    PlayWalls();
    TapButton(board->Toolbar().itemArea());
    EXPECT_EQ(Status(), MBridge::SS_ST_EDIT_TERR);
    EXPECT_EQ(MarkCount(), 54);
    EXPECT_TRUE(OverlayShown());
    EXPECT_FALSE(board->Gallery().GalInfoObj()->ActiveSelf());  // the info panel stays as it was
    // The toolbar stays visible at half strength while its buttons are off, so neither the menu
    // nor a pass can interrupt the preview.
    EXPECT_FLOAT_EQ(board->Toolbar().PlayToolbar()->GetComponent<Lumo::CanvasGroup>()->alpha, 0.5f);
    EXPECT_FALSE(board->Toolbar().itemMenu()->isEnabled);
    EXPECT_FALSE(board->Toolbar().itemPass()->isEnabled);

    // The point is empty, so in normal play this tap would place a stone. Here it only closes the
    // preview, which the unchanged move number below confirms.
    TapPoint(4, 4);
    EXPECT_EQ(Status(), MBridge::SS_ST_PLAY);
    EXPECT_EQ(MarkCount(), 0);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(CurrentNum(), 18);  // the tap placed nothing
    EXPECT_TRUE(board->Toolbar().itemPass()->isEnabled);
}

TEST_F(TerritoryResultTest, PreviewSavesNoProgress) {
    PlayWalls();
    TapButton(board->Toolbar().itemArea());
    // The share is worked out for the preview and written to the label, yet no record may appear
    // in the slot.
    EXPECT_FALSE(gallery::IsExistGalleryData(gallery::kFirstGallerySlot));
    EXPECT_EQ(LabelText(board->Gallery().GalInfoObj(), "PercentageNum"), "44%");
}

TEST_F(TerritoryResultTest, GameEndSavesTheHumanSidesCells) {
    FinishWalls();
    GameGalleryData record;
    ASSERT_TRUE(gallery::LoadGalleryData(gallery::kFirstGallerySlot, record));
    // Black's four left columns (territory and wall) of all nine rows.
    EXPECT_EQ(std::count(record.byIniBoard9.begin(), record.byIniBoard9.end(), 1), 36);
    // Cells are stored row by row as x + y * 9: index 75 is the wall's stone in the last row,
    // index 4 the neutral column in the first.
    EXPECT_EQ(record.byIniBoard9[3 + 8 * 9], 1);
    EXPECT_EQ(record.byIniBoard9[4 + 0 * 9], 0);
    // 570 of 1280 columns: 44 %.
    EXPECT_EQ(LabelText(board->Gallery().GalInfoObj(), "PercentageNum"), "44%");
}

struct ResignCase {
    const char* name;
    // The parity decides who resigns, because the side to move does: after 0 moves Black, after 1
    // move White.
    int blackMovesFirst;  // moves played before the resignation
    const char* sentence;
    friend void PrintTo(const ResignCase& c, std::ostream* os) { *os << c.name; }
};

// The base fixture is already a GoogleTest test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ResignationTest : public TerritoryResultTest, public ::testing::WithParamInterface<ResignCase> {};

TEST_P(ResignationTest, WordsTheResignationDrawsNothingAndGoesStraightToReplay) {
    StartTwoPlayerGame();
    for (int i = 0; i < GetParam().blackMovesFirst; ++i) Play({{i, 0}});
    TapButton(board->Toolbar().itemResign());
    TapPath("ScaleObj/AlertWndObj/Window/YesBtn");
    EXPECT_EQ(Status(), MBridge::SS_ST_GAMEOVER);
    EXPECT_EQ(board->Result().GameResultLb1()->text, GetParam().sentence);
    EXPECT_EQ(board->Result().GameResultLb2()->text, "ありがとうございました。");
    EXPECT_FALSE(board->Result().GameJiaiBLb()->text.empty());
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(board->findAreaObjInStone(board->Board().PointView(x, y), 9), nullptr);

    CloseResult();
    // A scored game would wait here for corrections. After a resignation there is no territory to
    // correct, so closing the window leads to replay at once, without overlay or saved progress.
    EXPECT_EQ(Status(), MBridge::SS_ST_REPLAY);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(board->Gallery().GalInfoObj()->ActiveSelf());
    EXPECT_FALSE(gallery::IsExistGalleryData(gallery::kFirstGallerySlot));
}

INSTANTIATE_TEST_SUITE_P(Sides, ResignationTest,
                         ::testing::Values(ResignCase{"BlackResigns", 0, "黒が投了して白が勝ちです。"},
                                           ResignCase{"WhiteResigns", 1, "白が投了して黒が勝ちです。"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace board::testing
