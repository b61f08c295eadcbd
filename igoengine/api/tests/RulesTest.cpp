// Rules through the C API on small diagrams: captures, ko, snapback, suicide, the refusal
// codes, atari, passes, the record's capacity and the handicap points.

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <utility>

#include "EngineHarness.h"

namespace igo::test {
namespace {

using Diagram = std::vector<std::string>;

// White's stone at (2,2) has (3,2) as its last liberty. After the first move, -1 and 1 name the
// same move, so both queries must give one stone.
TEST(Rules, CapturesOneStoneAndCountsIt) {
    EngineHarness e;
    e.Load({".....", "..X..", ".XO..", "..X..", "....."});
    EXPECT_EQ(e.Play(3, 2), IGO_SS_OK);
    EXPECT_EQ(e.Diagram(), (Diagram{".....", "..X..", ".X.X.", "..X..", "....."}));
    EXPECT_EQ(SS_GetDeadCount(e.Handle(), -1), 1);
    EXPECT_EQ(SS_GetDeadCount(e.Handle(), 1), 1);
    EXPECT_EQ(SS_GetDeadToNum(e.Handle(), -1, IGO_SS_WHITE), 1);
    EXPECT_EQ(SS_GetDeadToNum(e.Handle(), -1, IGO_SS_BLACK), 0);
}

// The edge and the three black stones below leave the white chain only (3,0), so one move there
// removes all three.
TEST(Rules, CapturesAChainOfThreeOnTheEdge) {
    EngineHarness e;
    e.Load({"OOO..", "XXX..", ".....", ".....", "....."});
    EXPECT_EQ(e.Play(3, 0), IGO_SS_OK);
    EXPECT_EQ(e.Diagram(), (Diagram{"...X.", "XXX..", ".....", ".....", "....."}));
    EXPECT_EQ(SS_GetDeadCount(e.Handle(), -1), 3);
}

// The white stones at (1,0) and (3,0) are not connected but share their last liberty at (2,0).
// Their captures have to be added up, not just the first chain found.
TEST(Rules, CapturesTwoChainsWithOneMove) {
    EngineHarness e;
    e.Load({"XO.OX", ".X.X.", ".....", ".....", "....."});
    EXPECT_EQ(e.Play(2, 0), IGO_SS_OK);
    EXPECT_EQ(e.Diagram()[0], "X.X.X");
    EXPECT_EQ(SS_GetDeadCount(e.Handle(), -1), 2);
    EXPECT_EQ(SS_GetDeadToNum(e.Handle(), -1, IGO_SS_WHITE), 2);
}

// Black takes the ko at (2,1), capturing (1,1); that also leaves (2,0) in atari.
const Diagram kKo = {".XO..", "XO.O.", ".XO..", ".....", "....."};

// After the capture the black stone at (2,1) has (1,1) as its only liberty, so White playing there
// would restore the start position. The refusal must leave board, record and turn alone: White is
// still to move.
TEST(Rules, KoCannotBeRetakenAtOnce) {
    EngineHarness e;
    e.Load(kKo);
    ASSERT_EQ(e.Play(2, 1), IGO_SS_DANSU);
    EXPECT_EQ(SS_GetDeadCount(e.Handle(), -1), 1);
    const Board361 before = e.Board();
    EXPECT_EQ(e.Play(1, 1), IGO_SS_PAEPOS);
    EXPECT_EQ(e.Board(), before);
    EXPECT_EQ(SS_GetKifuSize(e.Handle()), 1);
    EXPECT_EQ(SS_GetTurn(e.Handle()), IGO_SS_WHITE);
}

TEST(Rules, KoCanBeRetakenAfterAnExchangeElsewhere) {
    EngineHarness e;
    e.Load(kKo);
    ASSERT_EQ(e.Play(2, 1), IGO_SS_DANSU);
    // White plays elsewhere and Black answers, so it is White's turn again and the capture is no
    // longer the move just before.
    ASSERT_EQ(e.Play(4, 4), IGO_SS_OK);     // ko threat
    ASSERT_EQ(e.Play(3, 3), IGO_SS_OK);     // answered
    EXPECT_EQ(e.Play(1, 1), IGO_SS_DANSU);  // the retake leaves (1,0) in atari
    EXPECT_EQ(SS_GetDeadCount(e.Handle(), -1), 1);
    EXPECT_EQ(e.Diagram()[1], "XO.O.");
}

TEST(Rules, PassesLiftTheKo) {
    EngineHarness e;
    e.Load(kKo);
    ASSERT_EQ(e.Play(2, 1), IGO_SS_DANSU);
    // The first pass is White's and the second Black's; both are needed to bring the turn back to
    // White for the retake.
    ASSERT_EQ(e.Pass(), IGO_SS_PASS);
    ASSERT_EQ(e.Pass(), IGO_SS_PASS);
    EXPECT_EQ(e.Play(1, 1), IGO_SS_DANSU);
}

TEST(Rules, SnapbackTakesTheWholeChain) {
    EngineHarness e;
    e.Load({".....", ".....", "XXXXX", "XO.OX", "XO.OX"});
    // The throw-in leaves both white pairs with one liberty.
    ASSERT_EQ(e.Play(2, 4), IGO_SS_DANSU);
    // White takes the stone at (2,4), and the new stone joins both pairs into one chain of five
    // whose only liberty is the point just emptied.
    ASSERT_EQ(e.Play(2, 3), IGO_SS_OK);
    EXPECT_EQ(SS_GetDeadCount(e.Handle(), -1), 1);
    // Five stones, not a ko: Black takes back at once.
    ASSERT_EQ(e.Play(2, 4), IGO_SS_OK);
    EXPECT_EQ(SS_GetDeadCount(e.Handle(), -1), 5);
    EXPECT_EQ(e.Diagram(), (Diagram{".....", ".....", "XXXXX", "X...X", "X.X.X"}));
    EXPECT_EQ(SS_GetDeadToNum(e.Handle(), -1, IGO_SS_WHITE), 5);
    EXPECT_EQ(SS_GetDeadToNum(e.Handle(), -1, IGO_SS_BLACK), 1);
}

struct SuicideCase {
    const char* name;
    Diagram diagram;
    int x;
    int y;
};

class Suicide : public testing::TestWithParam<SuicideCase> {};

// White is to move in every diagram. A refused move must show no trace in the board, the record,
// the current number or the turn, which is why all four are checked.
TEST_P(Suicide, IsRefusedAndChangesNothing) {
    EngineHarness e;
    e.Load(GetParam().diagram, IGO_SS_WHITE);
    const Board361 before = e.Board();
    EXPECT_EQ(e.Play(GetParam().x, GetParam().y), IGO_SS_NOTPLACE);
    EXPECT_EQ(e.Board(), before);
    EXPECT_EQ(SS_GetKifuSize(e.Handle()), 0);
    EXPECT_EQ(SS_GetCurrentNum(e.Handle()), 0);
    EXPECT_EQ(SS_GetTurn(e.Handle()), IGO_SS_WHITE);
}

// In the second case the move at (2,0) joins two white stones into a chain of three, shut in by
// (3,0) and the row below. It captures nothing, because the black stones around it keep other
// liberties, so it is suicide although the point itself was a liberty.
INSTANTIATE_TEST_SUITE_P(
    Rules, Suicide,
    testing::Values(
        SuicideCase{"OneStoneInTheCorner", {".X...", "X....", ".....", ".....", "....."}, 0, 0},
        SuicideCase{"FillingTheLastLibertyOfOwnChain", {"OO.X.", "XXX..", ".....", ".....", "....."}, 2, 0},
        SuicideCase{"IntoAnEye", {".X...", "X.X..", ".X...", ".....", "....."}, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The white stone at (0,0) has black neighbours on both sides, but it fills the last liberty of
// each, (1,0) and (0,1). Captures therefore have to be taken off before the move's own liberties
// are judged.
TEST(Rules, AMoveWithoutLibertiesThatCapturesIsNoSuicide) {
    EngineHarness e;
    e.Load({".XO..", "XO...", "O....", ".....", "....."}, IGO_SS_WHITE);
    EXPECT_EQ(e.Play(0, 0), IGO_SS_OK);
    EXPECT_EQ(SS_GetDeadCount(e.Handle(), -1), 2);
    EXPECT_EQ(e.Diagram()[0], "O.O..");
}

TEST(Rules, OccupiedPointIsRefused) {
    EngineHarness e;
    e.NewGame({.size = 9});
    ASSERT_EQ(e.Play(4, 4), IGO_SS_OK);
    // This second attempt is White's, since the first move passed the turn: a point is refused
    // whichever colour holds it.
    EXPECT_EQ(e.Play(4, 4), IGO_SS_PRESTONE);
    EXPECT_EQ(SS_GetKifuSize(e.Handle()), 1);
}

class OffBoard : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(OffBoard, IsRefused) {
    EngineHarness e;
    e.NewGame({.size = 9});
    EXPECT_EQ(e.Play(GetParam().first, GetParam().second), IGO_SS_OUTBOARD);
    EXPECT_EQ(SS_GetKifuSize(e.Handle()), 0);
}

// The points are off a 9x9 board in different ways. (18,18) still lies inside the 19-wide array,
// and (19,0) would land on cell 19, which is (0,1), if only the index were checked. (-2,3) and
// (3,-1) show that only x = -1 means a pass. The extreme integers must be refused before any index
// is computed from them.
INSTANTIATE_TEST_SUITE_P(Rules, OffBoard,
                         testing::Values(std::pair{9, 0}, std::pair{0, 9}, std::pair{-2, 3}, std::pair{3, -1},
                                         std::pair{18, 18}, std::pair{19, 0}, std::pair{INT_MAX, 0},
                                         std::pair{0, INT_MIN}));

// A pass is recognised by x alone and stored in one form: the y of 5 comes back as -1, so readers
// of the record see the same entry for every pass.
TEST(Rules, XMinusOneIsAPassWhateverY) {
    EngineHarness e;
    e.NewGame({.size = 9});
    EXPECT_EQ(e.Play(-1, 5), IGO_SS_PASS);
    int32_t move[IGO_MOVE_SIZE];
    SS_GetKifuMove(e.Handle(), 1, move);
    EXPECT_EQ(move[IGO_MV_X], -1);
    EXPECT_EQ(move[IGO_MV_Y], -1);
}

TEST(Rules, ColourMustBeWhiteOrBlack) {
    EngineHarness e;
    e.NewGame({.size = 9});
    EXPECT_EQ(e.Put(IGO_SS_EMPTY, 2, 2), IGO_SS_NOTPLACE);
    EXPECT_EQ(e.Put(3, 2, 2), IGO_SS_NOTPLACE);
    // These are the coordinates of a pass, so the colour is checked for passes as well as for
    // stones.
    EXPECT_EQ(e.Put(-1, -1, -1), IGO_SS_NOTPLACE);
    EXPECT_EQ(SS_GetKifuSize(e.Handle()), 0);
}

TEST(Rules, AtariOnAnOpposingChainIsReported) {
    EngineHarness e;
    e.Load({"O....", ".....", "..XO.", ".....", "....."});
    EXPECT_EQ(e.Play(1, 0), IGO_SS_DANSU);  // the corner stone keeps only (0,1)
    // White's move touches nothing; it only hands the turn back to Black for the second half of
    // the test.
    EXPECT_EQ(e.Play(4, 4), IGO_SS_OK);
    EXPECT_EQ(e.Play(3, 3), IGO_SS_OK);  // (3,2) keeps two liberties
}

TEST(Rules, PutStoneRecordsWithoutPassingTheTurn) {
    EngineHarness e;
    e.NewGame({.size = 19});
    ASSERT_EQ(e.Put(IGO_SS_BLACK, 3, 3), IGO_SS_OK);
    EXPECT_EQ(SS_GetTurn(e.Handle()), IGO_SS_BLACK);
    EXPECT_EQ(SS_GetCurrentNum(e.Handle()), 1);
    EXPECT_EQ(SS_GetKifuSize(e.Handle()), 1);
    SS_NextTurn(e.Handle());
    EXPECT_EQ(SS_GetTurn(e.Handle()), IGO_SS_WHITE);
    int32_t move[IGO_MOVE_SIZE];
    SS_GetKifuMove(e.Handle(), 1, move);
    EXPECT_EQ(move[IGO_MV_STONE_NUM], 1);
    EXPECT_EQ(move[IGO_MV_STONE_COLOR], IGO_SS_BLACK);
    EXPECT_EQ(move[IGO_MV_X], 3);
    EXPECT_EQ(move[IGO_MV_Y], 3);
    SS_GetKifuMove(e.Handle(), 0, move);
    EXPECT_EQ(move[IGO_MV_STONE_NUM], 1);  // the head holds the number of moves
}

TEST(Rules, PassesInARowAreCounted) {
    EngineHarness e;
    e.NewGame({.size = 9});
    EXPECT_EQ(SS_GetPassCount(e.Handle()), 0);
    ASSERT_EQ(e.Pass(), IGO_SS_PASS);
    EXPECT_EQ(SS_GetPassCount(e.Handle()), 1);
    ASSERT_EQ(e.Play(4, 4), IGO_SS_OK);
    EXPECT_EQ(SS_GetPassCount(e.Handle()), 0);
    ASSERT_EQ(e.Pass(), IGO_SS_PASS);
    ASSERT_EQ(e.Pass(), IGO_SS_PASS);
    EXPECT_EQ(SS_GetPassCount(e.Handle()), 2);
    // The record is pass, stone, pass, pass. At move 3 only one pass follows the stone, so the
    // count belongs to the current position and not to the end of the record.
    SS_Replay(e.Handle(), 3);
    EXPECT_EQ(SS_GetPassCount(e.Handle()), 1);
}

TEST(Rules, RecordHoldsAThousandMovesThenRefuses) {
    EngineHarness e;
    e.NewGame({.size = 9});
    // Passes fill the record without ever running out of legal moves, and the engine keeps
    // accepting them after two in a row.
    for (int i = 0; i < IGO_KIFU_CAPACITY; ++i) ASSERT_EQ(e.Pass(), IGO_SS_PASS) << i;
    EXPECT_EQ(e.Pass(), IGO_SS_COUNTOVER);
    // The capacity is reported even for a point that would otherwise be legal, so a full record
    // refuses stones and passes alike.
    EXPECT_EQ(e.Play(4, 4), IGO_SS_COUNTOVER);
    EXPECT_EQ(SS_GetKifuSize(e.Handle()), IGO_KIFU_CAPACITY);
    // Stepping back makes room again: the later moves are dropped.
    SS_Replay(e.Handle(), 10);
    EXPECT_EQ(e.Play(4, 4), IGO_SS_OK);
    // Ten moves remain in front of the current position and the new stone is the eleventh;
    // everything that followed move 10 is gone.
    EXPECT_EQ(SS_GetKifuSize(e.Handle()), 11);
}

TEST(Rules, SmallBoardsLeaveTheRestOfTheArrayEmpty) {
    EngineHarness e;
    e.NewGame({.size = 9});
    Board361 wide{};
    wide.fill(IGO_SS_BLACK);
    SS_SetIniBoard(e.Handle(), wide.data());  // a full board has no liberties: nothing stays
    Board361 corners{};
    // (8,8) is the last point of a 9x9 board and must stay. (9,0) and (0,9) are the first points
    // beyond its right and lower edges, cells 9 and 171 of the array, and must be dropped.
    corners[8 + 19 * 8] = IGO_SS_WHITE;
    corners[9 + 19 * 0] = IGO_SS_BLACK;
    corners[0 + 19 * 9] = IGO_SS_BLACK;
    SS_SetIniBoard(e.Handle(), corners.data());
    ASSERT_EQ(e.Play(0, 0), IGO_SS_OK);
    Board361 expected{};
    expected[8 + 19 * 8] = IGO_SS_WHITE;
    expected[0] = IGO_SS_BLACK;
    EXPECT_EQ(e.Board(), expected);
}

// GTP's fixed_handicap as GNU Go places it: vertices with columns A.. (no I), row 1 at the bottom.
struct HandicapCase {
    int size;
    int count;
    std::set<std::string> vertices;
};

std::pair<int, int> FromVertex(const std::string& v, int size) {
    int column = v[0] - 'A';
    if (v[0] > 'I') --column;
    return {column, size - std::stoi(v.substr(1))};
}

class Handicap : public testing::TestWithParam<HandicapCase> {};

TEST_P(Handicap, StonesStandOnTheFixedPointsAndWhiteMovesFirst) {
    const HandicapCase& c = GetParam();
    EngineHarness e;
    e.NewGame({.size = c.size, .handicap = c.count, .komi = 0});
    Board361 expected{};
    for (const std::string& v : c.vertices) {
        const auto [x, y] = FromVertex(v, c.size);
        expected[x + 19 * y] = IGO_SS_BLACK;
    }
    Board361 start{};
    SS_GetIniBoard(e.Handle(), start.data());
    EXPECT_EQ(start, expected);
    EXPECT_EQ(e.Board(), expected);
    EXPECT_EQ(SS_GetKifuSize(e.Handle()), 0);
    // The turn follows the stones actually placed, not the number asked for: a handicap of 1 puts
    // nothing down and Black still begins.
    EXPECT_EQ(SS_GetTurn(e.Handle()), c.vertices.empty() ? IGO_SS_BLACK : IGO_SS_WHITE);
    int32_t settings[IGO_PLAY_SETTING_SIZE];
    SS_GetPlayInfo(e.Handle(), settings);
    // The settings keep the number asked for even when fewer stones fit: 8x8 with 5 places four
    // stones and still reports 5.
    EXPECT_EQ(settings[IGO_PS_HANDICAP], c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Handicap,
    testing::Values(
        HandicapCase{19, 0, {}}, HandicapCase{19, 1, {}}, HandicapCase{19, 2, {"Q16", "D4"}},
        HandicapCase{19, 3, {"D16", "Q16", "D4"}}, HandicapCase{19, 4, {"D16", "Q16", "D4", "Q4"}},
        HandicapCase{19, 5, {"D16", "Q16", "K10", "D4", "Q4"}},
        HandicapCase{19, 6, {"D16", "Q16", "D10", "Q10", "D4", "Q4"}},
        HandicapCase{19, 7, {"D16", "Q16", "D10", "K10", "Q10", "D4", "Q4"}},
        HandicapCase{19, 8, {"D16", "K16", "Q16", "D10", "Q10", "D4", "K4", "Q4"}},
        HandicapCase{19, 9, {"D16", "K16", "Q16", "D10", "K10", "Q10", "D4", "K4", "Q4"}},
        HandicapCase{13, 0, {}}, HandicapCase{13, 2, {"K10", "D4"}},
        HandicapCase{13, 3, {"D10", "K10", "D4"}}, HandicapCase{13, 4, {"D10", "K10", "D4", "K4"}},
        HandicapCase{9, 0, {}}, HandicapCase{9, 2, {"G7", "C3"}}, HandicapCase{9, 3, {"C7", "G7", "C3"}},
        HandicapCase{9, 4, {"C7", "G7", "C3", "G3"}}, HandicapCase{9, 5, {"C7", "G7", "E5", "C3", "G3"}},
        HandicapCase{9, 9, {"C7", "E7", "G7", "C5", "E5", "G5", "C3", "E3", "G3"}},
        HandicapCase{8, 4, {"C6", "F6", "C3", "F3"}},
        HandicapCase{8, 5, {"C6", "F6", "C3", "F3"}},  // more than an even board takes
        HandicapCase{6, 2, {}}),                       // too small for a handicap
    [](const auto& info) {
        // Size and count together name a case, such as Size19Stones5, so each pair may appear once
        // in the list.
        return "Size" + std::to_string(info.param.size) + "Stones" + std::to_string(info.param.count);
    });

}  // namespace
}  // namespace igo::test
