/*
 * Plays short games between two humans and reads back from the point views which stones and
 * last-move markers a redraw left there. Neither side is the computer, so a tap's effect is
 * checked at once, with no wait for a reply. The marker style is a global option that the
 * fixture's constructor sets back to the square, so a test wanting numbers changes it before
 * starting its game. Taps reach the game through the screen, while tests that change the engine
 * directly invalidate the model and call drawStones before they look.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace board::testing {
namespace {

using IgoGame::GAME_TYPE;
using IgoGame::LASTMOVE_ID;

constexpr int kB = HCommon::SS_BLACK;
constexpr int kW = HCommon::SS_WHITE;

class BoardDrawing : public ::testing::Test, public BoardFixture {
  protected:
    void StartTwoPlayerGame(int lines = 9, std::vector<Stone> start = {}) {
        Start({.lines = lines,
               .black = MBridge::SS_MAN,
               .white = MBridge::SS_MAN,
               .type = GAME_TYPE::MAN_MAN,
               .start = std::move(start)});
    }
    // Point views carrying a copy of that name, as (x, y).
    std::vector<std::pair<int, int>> Marked(const std::string& copyName) const {
        std::vector<std::pair<int, int>> found;
        for (int y = 0; y < board->Board().m_nBoardSize(); ++y)
            for (int x = 0; x < board->Board().m_nBoardSize(); ++x)
                if (board->Board().PointView(x, y)->FindChild(copyName)) found.emplace_back(x, y);
        return found;
    }
    // Call this only for a point that already carries a 9-line number, because the child found is
    // dereferenced directly; use Marked to test for absence.
    Lumo::Label* NumberAt(int x, int y) const {
        return board->Board().PointView(x, y)->FindChild("Number9(Clone)")->GetComponent<Lumo::Label>();
    }
};

TEST_F(BoardDrawing, StonesFollowTheEngineOnEveryBoardSize) {
    // The three games run on the same screen, so each pass also checks that the view of the
    // previous size was switched off.
    for (int lines : {9, 13, 19}) {
        StartTwoPlayerGame(lines);
        TapPoint(0, 0);
        TapPoint(lines - 1, lines - 1);
        EXPECT_EQ(StoneSprite(0, 0), "bstone" + std::to_string(lines) + "_640");
        EXPECT_EQ(StoneSprite(lines - 1, lines - 1), "wstone" + std::to_string(lines) + "_640");
        EXPECT_TRUE(StoneShown(0, 0));
        EXPECT_FALSE(StoneShown(1, 1));
        EXPECT_TRUE(board->Board().CurrentBoardObj()->ActiveSelf());
        for (Lumo::Node* view :
             {board->Board().Board9Obj(), board->Board().Board13Obj(), board->Board().Board19Obj()})
            EXPECT_EQ(view->ActiveSelf(), view == board->Board().CurrentBoardObj());
    }
}

TEST_F(BoardDrawing, ACaptureEmptiesThePointOnTheNextRedraw) {
    // White's stone on (4, 4) has three black neighbours, which leaves (4, 5) as its last liberty;
    // Black moves first and takes it there.
    StartTwoPlayerGame(9, {{4, 4, kW}, {3, 4, kB}, {5, 4, kB}, {4, 3, kB}});
    ASSERT_TRUE(StoneShown(4, 4));
    TapPoint(4, 5);
    EXPECT_FALSE(StoneShown(4, 4));
    EXPECT_EQ(Global::m_nWhiteDeadCount, 1);
}

TEST_F(BoardDrawing, LastMoveSquareSitsOnTheLastStoneOnly) {
    StartTwoPlayerGame();
    EXPECT_TRUE(Marked("LastRect9(Clone)").empty());  // no move yet
    TapPoint(2, 2);
    TapPoint(6, 6);
    EXPECT_EQ(Marked("LastRect9(Clone)"), (std::vector<std::pair<int, int>>{{6, 6}}));
    // A pass has no point to mark, so the square must leave (6, 6) and not stay on the last stone
    // placed.
    TapButton(board->Toolbar().itemPass());
    EXPECT_TRUE(Marked("LastRect9(Clone)").empty());  // the last move is a pass
}

TEST_F(BoardDrawing, MoveNumberIsWhiteOnBlackAndBlackOnWhite) {
    Global::m_nLastStone = LASTMOVE_ID::LASTMOVE_NUMBER;
    StartTwoPlayerGame();
    TapPoint(2, 2);
    EXPECT_EQ(NumberAt(2, 2)->text, "1");
    EXPECT_EQ(NumberAt(2, 2)->color, Lumo::Color::White());
    TapPoint(6, 6);
    EXPECT_EQ(NumberAt(6, 6)->text, "2");
    EXPECT_EQ(NumberAt(6, 6)->color, Lumo::Color::Black());
    // The 1 on (2, 2) must be gone once the 2 is drawn: a single number exists at a time.
    EXPECT_EQ(Marked("Number9(Clone)").size(), 1u);
    EXPECT_TRUE(Marked("LastRect9(Clone)").empty());
}

TEST_F(BoardDrawing, SwitchingTheOptionReplacesTheMarkerOnTheNextRedraw) {
    Global::m_nLastStone = LASTMOVE_ID::LASTMOVE_NUMBER;
    StartTwoPlayerGame();
    TapPoint(2, 2);
    Global::m_nLastStone = LASTMOVE_ID::LASTMOVE_RECT;
    board->drawStones();
    EXPECT_TRUE(Marked("Number9(Clone)").empty());
    EXPECT_EQ(Marked("LastRect9(Clone)").size(), 1u);
    Global::m_nLastStone = LASTMOVE_ID::LASTMOVE_NONE;
    board->drawStones();
    EXPECT_TRUE(Marked("LastRect9(Clone)").empty());
}

TEST_F(BoardDrawing, NoLastMoveMarkerAfterTheGame) {
    StartTwoPlayerGame();
    TapPoint(2, 2);
    Engine::DoSS_SetStatus(MBridge::SS_ST_GAMEOVER);
    // The status was changed behind the screen's back, so the model is invalidated before the
    // redraw.
    board->Model().Invalidate();
    board->drawStones();
    EXPECT_TRUE(Marked("LastRect9(Clone)").empty());
}

TEST_F(BoardDrawing, ReplayMovesTheNumberBackWithTheShownMove) {
    Global::m_nLastStone = LASTMOVE_ID::LASTMOVE_NUMBER;
    StartTwoPlayerGame();
    BoardFixture::LoadRecord({Move(1, kB, 2, 2), Move(2, kW, 6, 6), Move(3, kB, 2, 6)});
    Engine::DoSS_SetStatus(MBridge::SS_ST_REPLAY);
    Enter();
    EXPECT_EQ(NumberAt(2, 6)->text, "3");
    // Shows the position after move 2 of 3: Black's stone on (2, 6) disappears and the number
    // returns to White's (6, 6).
    Engine::DoSS_Replay(2);
    board->Model().Invalidate();
    board->drawStones();
    EXPECT_FALSE(StoneShown(2, 6));
    EXPECT_EQ(Marked("Number9(Clone)"), (std::vector<std::pair<int, int>>{{6, 6}}));
}

TEST_F(BoardDrawing, MarkerOperationsMakeNothingForAnotherBoardSize) {
    StartTwoPlayerGame();
    Lumo::Node* point = board->Board().PointView(3, 3);
    // There is no 7-line board, so both operations answer with null instead of a copy.
    EXPECT_EQ(board->addRectObjInStone(point, 7), nullptr);
    EXPECT_EQ(board->addNumberObjInStone(point, 7), nullptr);
    Lumo::Node* rect = board->addRectObjInStone(point, 9);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->Name(), "LastRect9(Clone)");
    EXPECT_EQ(board->findRectObjInStone(point, 9), rect);
    // The lookup goes by board size: the 9-line square just added to this point is not found when
    // asking for 13.
    EXPECT_EQ(board->findRectObjInStone(point, 13), nullptr);
}

}  // namespace
}  // namespace board::testing
