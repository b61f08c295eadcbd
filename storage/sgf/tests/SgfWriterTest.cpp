/*
 * Checks the text sgf::WriteSgf makes of a record and what sgf::WriteObstacle objects to. Records
 * are made by parsing short SGF texts through Read, so these tests also depend on the reader. Two
 * tests compare the exact output, one reads the output back, and one spoils a good record in a
 * single respect.
 */
#include <gtest/gtest.h>

#include "IgoEngine.h"
#include "SgfRecordReader.h"
#include "SgfWriter.h"

namespace {

GameKifuData Read(const std::string& text) {
    auto read = sgf::ReadGameRecord(text);
    // A refused text is reported with its reason, and then std::get throws and ends the test.
    if (std::string* fault = std::get_if<std::string>(&read)) ADD_FAILURE() << *fault << " in " << text;
    return std::get<GameKifuData>(std::move(read));
}

TEST(SgfWriterTest, WritesTheRootTheStartStonesAndTheMoves) {
    GameKifuData record = Read("(;SZ[13]KM[0.5]HA[2]AB[jd][dj]AW[aa];W[dd];B[])");
    record.SetDate("2024-05-01 12:34:56");
    const std::string sgf = sgf::WriteSgf(record, {"human", "A]B\\C", "title", "B+3.5"});
    // The date loses its time of day, a closing bracket and a backslash in a name are escaped, and
    // the pass becomes B[].
    EXPECT_EQ(sgf,
              "(;GM[1]FF[4]CA[UTF-8]AP[igo-slot:1]SZ[13]KM[0.5]HA[2]AB[jd][dj]AW[aa]PB[human]PW[A\\]B\\\\C]"
              "DT[2024-05-01]RU[Japanese]RE[B+3.5]GN[title]\n;W[dd];B[])\n");
}

TEST(SgfWriterTest, NoResultNoTitleNoDate) {
    const std::string sgf = sgf::WriteSgf(Read("(;SZ[9]KM[-2.5])"), {"a", "b", "", std::nullopt});
    EXPECT_EQ(sgf, "(;GM[1]FF[4]CA[UTF-8]AP[igo-slot:1]SZ[9]KM[-2.5]PB[a]PW[b]RU[Japanese]\n)\n");
}

// What is written reads back as the same game.
class SgfRoundTripTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SgfRoundTripTest, ReadsBackAsTheSameRecord) {
    const GameKifuData record = Read(GetParam());
    // The added W+R can change toryo: the first game ends with Black to move. So just the
    // settings, the start position and the moves are compared, not the whole records.
    const GameKifuData again = Read(sgf::WriteSgf(record, {"b", "w", "t", "W+R"}));
    EXPECT_EQ(again.playset, record.playset);
    EXPECT_EQ(again.byIniBoard, record.byIniBoard);
    EXPECT_EQ(again.Kifu, record.Kifu);
}

INSTANTIATE_TEST_SUITE_P(
    Games, SgfRoundTripTest,
    ::testing::Values("(;SZ[9]KM[6.5];B[ee];W[];B[aa];W[ii])",
                      "(;SZ[19]HA[9]KM[0.5]AB[dd][jd][pd][dj][jj][pj][dp][jp][pp];W[qq];B[tt])",
                      "(;SZ[13]AW[aa:mm])"));

struct ObstacleCase {
    const char* name;
    int size;
    MOVE move;
};

class SgfObstacleTest : public ::testing::TestWithParam<ObstacleCase> {};

TEST_P(SgfObstacleTest, NamesWhatHasNoSgfForm) {
    GameKifuData record = Read("(;SZ[9];B[ee])");
    record.playset.nBoardSize = GetParam().size;
    record.Kifu.push_back(GetParam().move);
    EXPECT_TRUE(sgf::WriteObstacle(record));
}

MOVE Move(int colour, int x, int y) {
    MOVE m;
    m.nStoneColor = std::int16_t(colour);
    m.x = std::int16_t(x);
    m.y = std::int16_t(y);
    return m;
}

// The valid coordinates on 9 lines are 0 to 8, so x = 9 is the first one off the board.
INSTANTIATE_TEST_SUITE_P(Records, SgfObstacleTest,
                         ::testing::Values(ObstacleCase{"BoardTooLarge", 20, Move(IGO_SS_WHITE, 0, 0)},
                                           ObstacleCase{"BoardTooSmall", 1, Move(IGO_SS_WHITE, 0, 0)},
                                           ObstacleCase{"NoColour", 9, Move(0, 1, 1)},
                                           ObstacleCase{"OffTheBoard", 9, Move(IGO_SS_WHITE, 9, 0)}),
                         [](const ::testing::TestParamInfo<ObstacleCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
