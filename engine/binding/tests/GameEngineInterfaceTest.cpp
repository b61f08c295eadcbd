// The binding's conversions: records out to the engine's arrays and back, the head entry,
// passes as x = -1, the in-and-out move of DoSS_GetMove, and the one engine handle.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "GameEngineInterface.h"

namespace {

using GEI = GameEngineInterface;

// The engine handle is static, so one engine serves the whole test program and every test shares
// it.
class EngineEnvironment : public testing::Environment {
  public:
    // The empty span means an engine without a joseki book, which the candidate test relies on.
    void SetUp() override { GEI::DoConstructEngine({}); }
    void TearDown() override { GEI::DoDeleteEngine(); }
};
// Initialised before main runs, so the environment is registered before the tests start.
// GoogleTest takes ownership of the object and deletes it.
const auto* const kEnvironment = testing::AddGlobalTestEnvironment(new EngineEnvironment);

// The values follow the field order of PLAY_SETTING. Black is 0, White is 256 and komi is 0; only
// the size and the handicap vary.
PLAY_SETTING Setting(int size, int handicap) {
    PLAY_SETTING s;
    s.importData(std::array<std::int32_t, 9>{0, 256, handicap, size, 5, 0, 2, 4, 1798});
    return s;
}

MOVE Move(int num, int colour, int x, int y) {
    MOVE m;
    m.importData(std::array<std::int32_t, 6>{num, colour, x, y, 0, 0});
    return m;
}

// Each test starts with a new game on 9 lines without handicap, because the shared engine still
// holds the game of the test before.
class Binding : public testing::Test {
  protected:
    void SetUp() override {
        GEI::DoSS_SetPlayInfo(Setting(9, 0), true);
        GEI::DoSS_SetStatus(IGO_SS_ST_PLAY);
    }
    // Takes the move number and the colour from the engine, so successive calls alternate the
    // sides. The turn passes only when the result is not negative; after a refused move the same
    // side is still to play.
    static std::int32_t Play(int x, int y) {
        const std::int32_t r =
            GEI::DoSS_PutStone(Move(GEI::DoSS_GetCurrentNum() + 1, GEI::DoSS_GetTurn(), x, y), 0);
        if (r >= 0) GEI::DoSS_NextTurn();
        return r;
    }
};

TEST_F(Binding, ConstructedOnceAndNamed) {
    EXPECT_NE(GEI::m_nEngine, nullptr);
    EXPECT_EQ(GEI::LIBRARY_NAME, "IgoEngine");
    EXPECT_FALSE(GEI::isDebug);
}

TEST_F(Binding, PlaySettingsGoOutAndComeBackInTableOrder) {
    // Size 19 and handicap 3 differ from the 9 and 0 of SetUp, so settings that never reached the
    // engine would be noticed.
    const PLAY_SETTING sent = Setting(19, 3);
    GEI::DoSS_SetPlayInfo(sent, true);
    PLAY_SETTING back;
    back.nGomi = 99;  // imported into the caller's record, every field overwritten
    GEI::DoSS_GetPlayInfo(back);
    EXPECT_EQ(back, sent);
    EXPECT_EQ(GEI::DoSS_GetBoardSize(), 19);
    EXPECT_EQ(GEI::DoSS_GetTurn(), IGO_SS_WHITE);  // handicap: White first
    EXPECT_EQ(GEI::DoSS_GetCurrentPlayer(), IGO_SS_COM);
}

TEST_F(Binding, NotANewGameChangesOnlyThePlayers) {
    ASSERT_GE(Play(2, 2), 0);
    // Black has just moved, so White is to move. Black now gets the master engine's number and
    // White 0, the reverse of Setting, while the one move played must stay in the record.
    PLAY_SETTING hint = Setting(9, 0);
    hint.nBlackPlayer = hint.nMasterEngine;
    hint.nWhitePlayer = 0;
    GEI::DoSS_SetPlayInfo(hint, false);
    EXPECT_EQ(GEI::DoSS_GetKifuSize(), 1);
    EXPECT_EQ(GEI::DoSS_GetComColor(), IGO_SS_BLACK);  // White to move is a human, Black the engine
}

TEST_F(Binding, PassGoesOutAsMinusOne) {
    EXPECT_EQ(Play(-1, -1), IGO_SS_PASS);
    MOVE read;
    // The first move is entry 1. The check is an ASSERT because the lines below are meaningless if
    // the read failed.
    ASSERT_EQ(GEI::DoSS_GetKifuMove(1, read), 0);
    EXPECT_EQ(read.x, -1);
    EXPECT_EQ(read.y, -1);
    EXPECT_TRUE(read.isPass());
    EXPECT_EQ(GEI::DoSS_GetPassCount(), 1);
}

TEST_F(Binding, HeadEntryHoldsTheNumberOfMoves) {
    ASSERT_GE(Play(2, 2), 0);
    ASSERT_GE(Play(3, 3), 0);
    MOVE head;
    // A value the import has to replace: the head of a game played move by move comes back with
    // time 0.
    head.nTime = 7;
    GEI::DoSS_GetKifuMove(0, head);
    EXPECT_EQ(head.nStoneNum, 2);
    EXPECT_EQ(head.nStoneColor, 0);
    EXPECT_EQ(head.nTime, 0);
}

// Follows the order of loading a record: start position, cleared record, moves from entry 1 on,
// then the head with their number, and last the replay that puts the stones on the board.
TEST_F(Binding, RecordLoadedThroughTheBindingReplays) {
    const std::array<std::uint8_t, 361> start{};
    GEI::DoSS_SetIniBoard(start);
    GEI::DoSS_InitMoveKifu(IGO_SS_INIT_KIFU);
    GEI::DoSS_SetKifuMove(1, Move(1, IGO_SS_BLACK, 4, 4));
    GEI::DoSS_SetKifuMove(2, Move(2, IGO_SS_WHITE, 8, 8));
    MOVE head;
    // Two moves, and a time of 1 that must come back unchanged when the head is read again.
    head.importData(std::array<std::int32_t, 6>{2, 0, 0, 0, 1, 0});
    GEI::DoSS_SetKifuMove(0, head);
    ASSERT_EQ(GEI::DoSS_GetKifuSize(), 2);
    GEI::DoSS_Replay(2);
    std::array<std::uint8_t, 361> board{};
    GEI::DoSS_GetBoard(board);
    // Rows are 19 cells apart even though this game has 9 lines: point 4,4 is cell 80 and point
    // 8,8 is cell 160.
    EXPECT_EQ(board[4 + 19 * 4], IGO_SS_BLACK);
    EXPECT_EQ(board[8 + 19 * 8], IGO_SS_WHITE);
    MOVE readHead;
    GEI::DoSS_GetKifuMove(0, readHead);
    EXPECT_EQ(readHead.nTime, 1);
}

TEST_F(Binding, GetMoveFillsXAndYAndKeepsTheRest) {
    // 5 + 19 * 7 is 138, which has to come back split into x = 5 and y = 7.
    GEI::DoSS_SetThinkedMove(5 + 19 * 7);
    MOVE move = Move(12, IGO_SS_WHITE, 0, 0);
    GEI::DoSS_GetMove(IGO_THINK_MAIN, move);
    EXPECT_EQ(move.x, 5);
    EXPECT_EQ(move.y, 7);
    EXPECT_EQ(move.nStoneNum, 12);
    EXPECT_EQ(move.nStoneColor, IGO_SS_WHITE);
    EXPECT_EQ(GEI::DoSS_GetThinkedMove(), 5 + 19 * 7);

    // A stored pass must replace the 5 and 7 left in the move by the first call.
    GEI::DoSS_SetThinkedMove(-1);
    GEI::DoSS_GetMove(IGO_THINK_MAIN, move);
    EXPECT_EQ(move.x, -1);
    EXPECT_EQ(move.y, -1);
}

TEST_F(Binding, CountAndCandidatesFillTheCallersValues) {
    ASSERT_GE(Play(4, 4), 0);
    std::array<std::uint8_t, 361> area{};
    // All 361 cells are marked, but only the 81 points of the 9 lines count, and the stone at 4,4
    // takes one of them.
    area.fill(IGO_SS_BLACK);
    GEI::DoSS_SetViewAreaBoard(area);
    // The -1 is no possible total here, so a variable the engine did not write would show.
    std::int32_t black = -1, white = -1;
    EXPECT_EQ(GEI::DoSS_CalcResult(black, white), -800);  // 80 empty points, komi 0
    EXPECT_EQ(black, 80);
    EXPECT_EQ(white, 0);

    std::int32_t pc = -1, jc = -1;
    std::array<std::int32_t, 80> p{}, j{};
    GEI::DoSS_GetPJMoves(pc, p, jc, j);
    EXPECT_EQ(pc, 0);
    EXPECT_EQ(jc, 0);  // no book in this engine, and 9 lines
}

TEST_F(Binding, TerritoryOfASmallBoardLeavesTheRestEmpty) {
    std::array<std::uint8_t, 361> area{};
    // The 99 makes it visible whether the engine clears the cells beyond the 9 lines or merely
    // leaves them alone.
    area.fill(99);
    GEI::DoSS_GetTerritory(area, IGO_GA_MODE_NORMAL, 0);
    for (int y = 0; y < 19; ++y) {
        for (int x = 0; x < 19; ++x) {
            if (x >= 9 || y >= 9) {
                EXPECT_EQ(area[x + 19 * y], 0) << x << "," << y;
            }
        }
    }
}

TEST_F(Binding, ResignationAndStatusRoundTrip) {
    GEI::DoSS_SetToryo(1);
    EXPECT_EQ(GEI::DoSS_IsToryo(), 1);
    EXPECT_EQ(GEI::DoSS_GetTurn(), IGO_SS_BLACK);  // the side that resigned is still to move
    GEI::DoSS_SetStatus(IGO_SS_ST_GAMEOVER);
    EXPECT_EQ(GEI::DoSS_GetStatus(), IGO_SS_ST_GAMEOVER);
}

}  // namespace
