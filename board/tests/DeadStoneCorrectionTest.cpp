// Correcting the count after the game by real presses: a long press on a stone marks its whole
// chain dead or alive, on an empty point it steps the owner; the picture over the board is only
// taken away, never edited under; the result toolbar tells how.

#include <gtest/gtest.h>

#include <string>

#include "Lumo/Label.h"
#include "WallsGameTest.h"
#include "scenes/Artwork.h"

namespace board::testing {
namespace {

using IgoGame::CONTROL_MODE;
using Lumo::InputEvent;
using Lumo::InputEventType;

constexpr std::uint8_t kEmpty = HCommon::SS_EMPTY, kWhite = HCommon::SS_WHITE, kBlack = HCommon::SS_BLACK;
// A mark shows who gets the point, not whose stone stands there, so a black mark on a white stone
// means that the stone counts as dead.
const std::string kBlackMark(Scenes::SpriteNames::kBlackTerritory);
const std::string kWhiteMark(Scenes::SpriteNames::kWhiteTerritory);
// Column of White's wall. Its nine stones form one chain from edge to edge, so a press on any row
// must change all of them.
constexpr int kWhiteWall = 5;
// The nine dead stones count twice for Black, as points and as prisoners: 27 + 9 + 9 against 27 and
// the komi of 6.5.
const std::string kCorrectedSentence = "黒の11目半勝ちです。", kCorrectedBlack = "45", kCorrectedWhite = "27";

class DeadStoneCorrection : public WallsGameTest {
  protected:
    // The game over, the result closed and the picture taken off the board by a long press.
    void FinishAndUncover() {
        // The order matters: the picture shows once the result is closed, and the first long press
        // is spent on removing it. A failed ASSERT here leaves only this helper, not the test that
        // called it.
        FinishWalls();
        CloseResult();
        ASSERT_TRUE(OverlayShown());
        LongPressPoint(0, 0);
        ASSERT_FALSE(OverlayShown());
    }
    // Counts the rows of the wall whose mark has the given sprite: 0 means no stone matches,
    // kLines means the whole chain does.
    int WhiteWallMarks(const std::string& sprite) {
        int count = 0;
        for (int y = 0; y < kLines; ++y) count += MarkSprite(kWhiteWall, y) == sprite;
        return count;
    }
    std::string Score(Lumo::Label* label) const { return label->text; }
};

class LongPressInTapModes : public DeadStoneCorrection, public ::testing::WithParamInterface<CONTROL_MODE> {
  protected:
    void SetUp() override {
        // The fixture's constructor has already reset the mode to manual, so the parameter is
        // applied last and holds for the whole test.
        DeadStoneCorrection::SetUp();
        Global::m_nControlMode = GetParam();
    }
};

TEST_P(LongPressInTapModes, MarksTheWholeWhiteChainDeadAndTheResultCountsIt) {
    FinishAndUncover();
    EXPECT_EQ(board->Result().GameJiaiBLb()->text, "27");
    // 27 marks for each side; the two walls and the column between them carry none.
    EXPECT_EQ(MarkCount(), 54);  // the picture's long press changed nothing

    LongPressPoint(kWhiteWall, 4);
    EXPECT_EQ(WhiteWallMarks(kBlackMark), kLines);
    for (int y = 0; y < kLines; ++y) EXPECT_EQ(Area(kWhiteWall, y), kBlack) << "row " << y;
    // The dead wall adds its nine marks to the existing ones: 54 + 9 = 63, so no other point
    // changed.
    EXPECT_EQ(MarkCount(), 54 + kLines);
    // The release of the long press was no tap: still the corrected board, not the picture.
    EXPECT_EQ(Status(), MBridge::SS_ST_GAMEOVER);
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(board->PlayerPanels().PocketBottomItem1()->ActiveSelf());

    TapButton(board->Toolbar().itemResultArea());
    EXPECT_TRUE(board->Result().GameResultWnd()->ActiveSelf());
    // Black's 45 against 27 + 6.5 = 33.5 leaves 11.5, the margin the sentence names.
    EXPECT_EQ(Sentence(), kCorrectedSentence);
    EXPECT_EQ(board->Result().GameJiaiBLb()->text, kCorrectedBlack);
    EXPECT_EQ(board->Result().GameJiaiWLb()->text, kCorrectedWhite);
}

TEST_P(LongPressInTapModes, SecondLongPressBringsTheChainBackToLife) {
    FinishAndUncover();
    LongPressPoint(kWhiteWall, 0);
    // Pressed at the other end of the wall on purpose: the second press has to find the same chain
    // from a different stone.
    LongPressPoint(kWhiteWall, 8);
    EXPECT_EQ(WhiteWallMarks(kBlackMark), 0);
    for (int y = 0; y < kLines; ++y) EXPECT_EQ(Area(kWhiteWall, y), kEmpty) << "row " << y;
    TapButton(board->Toolbar().itemResultArea());
    // Back to the uncorrected count: 27 against 27 + 6.5 gives White the game by 6.5.
    EXPECT_EQ(Sentence(), "白の6目半勝ちです。");
}

TEST_P(LongPressInTapModes, OnAnEmptyPointStepsItsOwner) {
    FinishAndUncover();
    // The entries are in press order, starting from a point without an owner: the first press
    // gives it to Black, the second to White, the third clears it again.
    const std::pair<std::string, std::uint8_t> cycle[] = {
        {kBlackMark, kBlack}, {kWhiteMark, kWhite}, {"", kEmpty}};
    for (const auto& [sprite, owner] : cycle) {
        LongPressPoint(4, 4);
        EXPECT_EQ(MarkSprite(4, 4), sprite);
        EXPECT_EQ(Area(4, 4), owner);
        EXPECT_EQ(MarkSprite(4, 3), "") << "only the pressed point";
    }
}

TEST_P(LongPressInTapModes, ChainFollowsThePressedStoneWhateverItsPointsShowed) {
    FinishAndUncover();
    // Calls the handler directly, so only row 2 is dead and the chain is in a mixed state. The
    // pressed stone decides for all: row 6 is alive, so all nine die, whereas flipping each stone
    // by itself would leave only eight dead. The later press on row 2 finds a dead stone and
    // revives the chain.
    board->onEditArea(kWhiteWall, 2);  // one stone marked dead point by point
    LongPressPoint(kWhiteWall, 6);     // the pressed one lives: the chain dies with it
    EXPECT_EQ(WhiteWallMarks(kBlackMark), kLines);
    LongPressPoint(kWhiteWall, 2);
    EXPECT_EQ(WhiteWallMarks(kBlackMark), 0);
}

// Cursor mode is left out because it corrects point by point, which a separate test covers.
INSTANTIATE_TEST_SUITE_P(Modes, LongPressInTapModes,
                         ::testing::Values(CONTROL_MODE::CONTROL_MANUAL, CONTROL_MODE::CONTROL_TOUCH),
                         [](const auto& info) {
                             return std::string(info.param == CONTROL_MODE::CONTROL_MANUAL ? "Manual"
                                                                                           : "Touch");
                         });

TEST_F(DeadStoneCorrection, LongPressOverThePictureOnlyTakesItAway) {
    FinishWalls();
    CloseResult();
    // Pressed on a wall stone rather than on a corner, so a correction slipping through under the
    // picture would show up in the wall's marks.
    LongPressPoint(kWhiteWall, 4);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(board->Gallery().GalInfoObj()->ActiveSelf());
    EXPECT_TRUE(board->PlayerPanels().PocketTopItem1()->ActiveSelf());
    EXPECT_EQ(WhiteWallMarks(kBlackMark), 0);
    EXPECT_EQ(MarkCount(), 54);
    EXPECT_EQ(Status(), MBridge::SS_ST_GAMEOVER);
}

TEST_F(DeadStoneCorrection, ShortPressIsATapAndMovedPressNothing) {
    FinishAndUncover();
    // Released at half the hold time, so it counts as a tap, which toggles the picture and leaves
    // the marks alone.
    HoldPoint(kWhiteWall, 4, LongPress::kHoldSeconds / 2);
    EXPECT_EQ(WhiteWallMarks(kBlackMark), 0);
    EXPECT_TRUE(OverlayShown()) << "a tap with the picture off puts it back";

    LongPressPoint(0, 0);  // off again
    const Lumo::Vec2 at =
        testing_support::SceneHarness::CanvasPositionOf(*board->Board().PointView(kWhiteWall, 4));
    harness.Frame({InputEvent::Pointer(InputEventType::PointerDown, at)});
    // The finger slides 40 units before the hold time is up and then stays down for twice that
    // time, so duration alone would have been enough for a long press. Neither a correction nor a
    // tap may come of it.
    harness.Frame({InputEvent::Pointer(InputEventType::PointerMove, {at.x + 40, at.y})});
    harness.Step(2 * LongPress::kHoldSeconds);
    harness.Frame({InputEvent::Pointer(InputEventType::PointerUp, {at.x + 40, at.y})});
    EXPECT_EQ(MarkCount(), 54);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(DeadStoneCorrection, TapAfterALongPressIsATapAgain) {
    FinishAndUncover();
    LongPressPoint(kWhiteWall, 4);
    TapPoint(kWhiteWall, 4);
    EXPECT_TRUE(OverlayShown());
    // The picture returning over the board does not undo the correction made before it.
    EXPECT_EQ(WhiteWallMarks(kBlackMark), kLines);
}

TEST_F(DeadStoneCorrection, LongPressDuringPlayPlacesAsATap) {
    StartTwoPlayerGame();
    LongPressPoint(4, 4);
    EXPECT_TRUE(StoneShown(4, 4));
    // One move exactly: the hold and the release must not both place a stone.
    EXPECT_EQ(CurrentNum(), 1);
    EXPECT_EQ(Mark(4, 4), nullptr);
}

TEST_F(DeadStoneCorrection, CursorReleaseOverThePictureOnlyTakesItAway) {
    Global::m_nControlMode = CONTROL_MODE::CONTROL_CURSOR;
    FinishWalls();
    CloseResult();
    ASSERT_TRUE(OverlayShown());

    // Drags on the cursor's touch area, whose children are rows and, within them, columns. The
    // cross-hair stands two rows above the finger, so finger row 6 acts on board row 4. The small
    // move of 12 units makes this a drag that stays in the same column.
    const auto release = [&](int column, int fingerRow) {
        Lumo::Node* target = board->Cursor()
                                 .LineTouchArea(kLines)
                                 ->GetChild(std::size_t(fingerRow))
                                 ->GetChild(std::size_t(column));
        const Lumo::Vec2 at = testing_support::SceneHarness::CanvasPositionOf(*target);
        harness.Frame({InputEvent::Pointer(InputEventType::PointerDown, at)});
        harness.Frame({InputEvent::Pointer(InputEventType::PointerMove, {at.x + 12, at.y})});
        harness.Frame({InputEvent::Pointer(InputEventType::PointerUp, {at.x + 12, at.y})});
    };
    release(4, 6);  // the cross-hair two rows up, on (4, 4)
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(Mark(4, 4), nullptr) << "nothing corrected under the picture";
    // The same gesture again, now with the picture gone, gives the point to Black, the first step
    // from no owner.
    release(4, 6);
    EXPECT_EQ(MarkSprite(4, 4), kBlackMark);
    EXPECT_EQ(Mark(4, 3), nullptr) << "the cursor keeps its point-by-point correction";
}

struct HintCase {
    CONTROL_MODE mode;
    const char* text;
};

class CorrectionHint : public DeadStoneCorrection, public ::testing::WithParamInterface<HintCase> {};

// Follows the hint through its life: hidden during play, shown once two passes have ended the game
// and the result is closed, hidden again after leaving the result items.
TEST_P(CorrectionHint, ShowsBesideTheResultItemsOnly) {
    Global::m_nControlMode = GetParam().mode;
    PlayWalls();
    Lumo::Label* hint = board->Toolbar().CorrectionHint();
    EXPECT_FALSE(hint->GetNode()->ActiveSelf());
    Play({kPass, kPass});
    CloseResult();
    EXPECT_TRUE(hint->GetNode()->ActiveSelf());
    EXPECT_EQ(hint->text, GetParam().text);
    TapButton(board->Toolbar().itemResultAreaEnd());
    EXPECT_FALSE(hint->GetNode()->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Modes, CorrectionHint,
                         ::testing::Values(HintCase{CONTROL_MODE::CONTROL_MANUAL, "石を長押しで\n死活を修正"},
                                           HintCase{CONTROL_MODE::CONTROL_TOUCH, "石を長押しで\n死活を修正"},
                                           HintCase{CONTROL_MODE::CONTROL_CURSOR, "カーソルで\n地を修正"}),
                         [](const auto& info) { return "Mode" + std::to_string(int(info.param.mode)); });

}  // namespace
}  // namespace board::testing
