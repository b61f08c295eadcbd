/*
 * Plays short 9 x 9 games through the board's own buttons, enters replay and checks what stepping
 * and continuing do to the position, the record and the controls. The tests start either from a
 * game finished by two passes or a resignation, whose result view has to be closed before replay
 * begins, or from a stored record loaded straight into replay. Passes are moves of the record, so
 * they count in the step numbers. Continuing cuts the record at the shown move and hands the turn
 * to whoever is to move there.
 */
#include <gtest/gtest.h>

#include "MOVE.h"
#include "TwoPlayerBoardTest.h"

namespace board::testing {
namespace {

// Replay of a finished two-player 9 x 9 game, reached through the result toolbar.
class ReplayTest : public TwoPlayerBoardTest {
  protected:
    // Seven moves: Black captures the white stone on (1, 0) with its fourth stone (move 7),
    // then two passes end the game.
    void FinishCaptureGame() {
        // The white stone on the edge has three neighbours: moves 1 and 3 take (0, 0) and (2, 0),
        // and move 7 on (1, 1) closes the last one. White passes as move 8 and Black as move 9, so
        // the record has nine moves.
        StartTwoPlayerGame();
        Play({{0, 0}, {1, 0}, {2, 0}, {8, 8}, {6, 6}, {7, 7}, {1, 1}, kPass, kPass});
        CloseResult();
        TapButton(board->Toolbar().itemResultAreaEnd());
        ASSERT_EQ(Status(), MBridge::SS_ST_REPLAY);
    }
    // Held in toolbar order, so that one comparison checks all four buttons together.
    struct Buttons {
        bool first, prev, next, last;
        bool operator==(const Buttons&) const = default;
    };
    Buttons Enabled() const {
        return {board->Toolbar().itemFirst()->isEnabled, board->Toolbar().itemPrev()->isEnabled,
                board->Toolbar().itemNext()->isEnabled, board->Toolbar().itemLast()->isEnabled};
    }
    // A stored 9 x 9 game with Black human, entered in replay at its last move.
    void OpenRecord(int white, const std::vector<MOVE>& moves) {
        Start(Setup(white, MBridge::SS_ST_REPLAY));
        LoadRecord(moves);
        Enter();
    }
    // Numbers start at 1: with five moves in the record, number 5 is the newest.
    static MOVE RecordedMove(int number) {
        MOVE move;
        Engine::DoSS_GetKifuMove(number, move);
        return move;
    }
    void ContinueFromHere() {
        TapButton(board->Toolbar().itemMenu());
        TapPath("ScaleObj/RePlayMenuObj/Window/ReplayBtn");
    }
};

TEST_F(ReplayTest, ButtonsFollowThePositionAtTheStartInTheMiddleAndAtTheEnd) {
    FinishCaptureGame();
    EXPECT_EQ(CurrentNum(), 9);
    // Replay opens on the last move, so only the two backward buttons work.
    EXPECT_EQ(Enabled(), (Buttons{true, true, false, false}));

    TapButton(board->Toolbar().itemFirst());
    EXPECT_EQ(CurrentNum(), 0);
    EXPECT_EQ(Enabled(), (Buttons{false, false, true, true}));
    EXPECT_EQ(board->MoveCounter().KifuStepLB()->text, "0");
    EXPECT_EQ(board->MoveCounter().KifuStepTotalLB()->text, "9");

    TapButton(board->Toolbar().itemNext());
    TapButton(board->Toolbar().itemNext());
    EXPECT_EQ(CurrentNum(), 2);
    EXPECT_EQ(Enabled(), (Buttons{true, true, true, true}));
    EXPECT_EQ(board->MoveCounter().KifuStepLB()->text, "2");

    TapButton(board->Toolbar().itemLast());
    EXPECT_EQ(CurrentNum(), 9);
    EXPECT_EQ(Enabled(), (Buttons{true, true, false, false}));
    EXPECT_EQ(board->MoveCounter().KifuStepLB()->text, "9");
}

TEST_F(ReplayTest, DisabledButtonsDoNothing) {
    FinishCaptureGame();
    // The position is already the last one here, and the first one at the second tap below. A tap
    // that got through would move the number away from 9 or 0.
    TapButton(board->Toolbar().itemNext());
    EXPECT_EQ(CurrentNum(), 9);
    TapButton(board->Toolbar().itemFirst());
    TapButton(board->Toolbar().itemPrev());
    EXPECT_EQ(CurrentNum(), 0);
}

TEST_F(ReplayTest, SteppingBackOverACaptureRestoresTheStoneAndTheCounter) {
    FinishCaptureGame();
    EXPECT_FALSE(StoneShown(1, 0));
    EXPECT_EQ(Global::m_nWhiteDeadCount, 1);
    EXPECT_EQ(
        board->PlayerPanels().PocketBottomItem1()->FindChild("DeadLb")->GetComponent<Lumo::Label>()->text,
        "0");
    // The top panel's label carries the count of captured white stones, so it changes together
    // with m_nWhiteDeadCount.
    EXPECT_EQ(board->PlayerPanels().PocketTopItem1()->FindChild("DeadLb")->GetComponent<Lumo::Label>()->text,
              "1");

    // From 9 to 6: the first two steps only undo the passes, the third takes back (1, 1) and must
    // return the captured stone.
    for (int i = 0; i < 3; ++i) TapButton(board->Toolbar().itemPrev());  // before the capturing move 7
    EXPECT_EQ(CurrentNum(), 6);
    EXPECT_TRUE(StoneShown(1, 0));
    EXPECT_FALSE(StoneShown(1, 1));
    EXPECT_EQ(Global::m_nWhiteDeadCount, 0);
    EXPECT_EQ(board->PlayerPanels().PocketTopItem1()->FindChild("DeadLb")->GetComponent<Lumo::Label>()->text,
              "0");
}

TEST_F(ReplayTest, ContinuingFromTheMiddleDiscardsTheLaterMoves) {
    FinishCaptureGame();
    TapButton(board->Toolbar().itemFirst());
    // Move 4 was White's, so Black is to move when play resumes, and moves 5 to 9 are dropped.
    for (int i = 0; i < 4; ++i) TapButton(board->Toolbar().itemNext());
    ContinueFromHere();
    EXPECT_EQ(Status(), MBridge::SS_ST_PLAY);
    EXPECT_EQ(KifuSize(), 4);
    EXPECT_EQ(Engine::DoSS_GetTurn(), HCommon::SS_BLACK);
    EXPECT_FALSE(board->MoveCounter().KifuStepWnd()->ActiveSelf());
    EXPECT_EQ(board->MoveCounter().KifuStepLB()->text, "");
    EXPECT_TRUE(board->Toolbar().itemPass()->GetNode()->ActiveSelf());
    EXPECT_FALSE(board->Toolbar().itemFirst()->GetNode()->ActiveSelf());

    // The new stone takes number 5, the place of the discarded (6, 6).
    Play({{4, 4}});
    EXPECT_EQ(KifuSize(), 5);
    EXPECT_EQ(RecordedMove(5).x, 4);
    EXPECT_EQ(RecordedMove(5).nStoneColor, HCommon::SS_BLACK);
}

TEST_F(ReplayTest, ContinuingAfterAPassRemovesItAndThePasserMovesAgain) {
    FinishCaptureGame();
    TapButton(board->Toolbar().itemPrev());  // move 8: White's pass
    ASSERT_EQ(CurrentNum(), 8);
    ContinueFromHere();
    EXPECT_EQ(Status(), MBridge::SS_ST_PLAY);
    // Of the nine moves seven stay: Black's pass lay beyond the shown position, and White's pass,
    // although it is the shown move, goes too. White is therefore to move again, with the pass
    // count back at 0.
    EXPECT_EQ(KifuSize(), 7);
    EXPECT_EQ(CurrentNum(), 7);
    EXPECT_EQ(Engine::DoSS_GetTurn(), HCommon::SS_WHITE);
    EXPECT_EQ(Engine::DoSS_GetPassCount(), 0);

    // The stone is recorded as move 8, where the pass stood.
    Play({{5, 5}});
    EXPECT_EQ(RecordedMove(8).x, 5);
    EXPECT_EQ(RecordedMove(8).nStoneColor, HCommon::SS_WHITE);
}

// Black has played one stone, so it is White who resigns. The game then goes on and ends by two
// passes; its sentence must come from the score and not repeat the resignation (投了).
TEST_F(ReplayTest, ContinuingAfterAResignationClearsIt) {
    StartTwoPlayerGame();
    Play({{2, 2}});
    TapButton(board->Toolbar().itemResign());
    TapPath("ScaleObj/AlertWndObj/Window/YesBtn");
    CloseResult();
    ASSERT_EQ(Status(), MBridge::SS_ST_REPLAY);
    ContinueFromHere();
    EXPECT_EQ(Engine::DoSS_IsToryo(), 0);
    EXPECT_EQ(Status(), MBridge::SS_ST_PLAY);
    Play({kPass, kPass});
    EXPECT_EQ(Status(), MBridge::SS_ST_GAMEOVER);
    EXPECT_EQ(board->Result().GameResultLb1()->text.find("投了"), std::string::npos);
}

TEST_F(ReplayTest, ContinuingWithTheComputerToMoveStartsItsSearch) {
    OpenRecord(MBridge::SS_COM, {Move(1, HCommon::SS_BLACK, 2, 2), Move(2, HCommon::SS_WHITE, 6, 6),
                                 Move(3, HCommon::SS_BLACK, 2, 6)});
    // Two steps back from move 3 leave only move 1 on the board.
    TapButton(board->Toolbar().itemPrev());
    TapButton(board->Toolbar().itemPrev());  // after Black's first move: White, the computer, is to move
    ContinueFromHere();
    EXPECT_EQ(KifuSize(), 1);
    // Searching, or done and waiting for the busy overlay to take the move (never before 0.5 s).
    EXPECT_NE(board->Model().Search().m_bThink.load(), MBridge::COM_THINK_NONE);
    EXPECT_TRUE(board->BusyOverlay().LockViewObj()->ActiveSelf());
}

TEST_F(ReplayTest, EmptyRecordDisablesAllFour) {
    OpenRecord(MBridge::SS_MAN, {});
    // With no moves the first and the last position are the same, so neither direction has
    // anywhere to go. The step window is still shown, with a total of 0.
    EXPECT_EQ(Enabled(), (Buttons{false, false, false, false}));
    EXPECT_TRUE(board->MoveCounter().KifuStepWnd()->ActiveSelf());
    EXPECT_EQ(board->MoveCounter().KifuStepTotalLB()->text, "0");
}

}  // namespace
}  // namespace board::testing
