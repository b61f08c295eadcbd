/*
 * Runs games given as SGF text through the engine-backed functions and compares the outcome with
 * known answers: the first illegal move, the captures, the final position and the worded result.
 * Each text goes through ReadGameRecord first, which does not judge moves, so an illegal game
 * still reaches the function under test.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>

#include "IgoEngine.h"
#include "RecordCheck.h"
#include "RecordResult.h"
#include "ScratchEngine.h"
#include "SgfRecordReader.h"

namespace {

// For texts that must parse. On a fault the message is recorded first, then std::get throws and
// ends the test.
GameKifuData Read(const std::string& text) {
    auto read = sgf::ReadGameRecord(text);
    if (std::string* fault = std::get_if<std::string>(&read)) ADD_FAILURE() << *fault;
    return std::get<GameKifuData>(std::move(read));
}

std::string FileText(const std::string& path) {
    // Opened relative to the working directory, in binary mode so that line ends arrive unchanged.
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct RuleCase {
    const char* name;
    std::string text;
    const char* refused;  // nullptr when every move is legal
};

// White's bb in atari inside Black's ba, ab, bc; Black's capture at cb then stands in atari too.
const std::string kKo = "(;SZ[9];B[ba];W[ca];B[ab];W[db];B[bc];W[cc];B[ii];W[bb];B[cb]";

class RecordCheckTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RecordCheckTest, RefusesTheFirstMoveAgainstTheRules) {
    const RuleCase& c = GetParam();
    auto checked = sgf::CheckedRecord(Read(c.text));
    if (c.refused == nullptr) {
        // The streamed text is evaluated only when the expectation fails, so std::get<std::string>
        // does not run while the variant holds a record.
        EXPECT_TRUE(std::holds_alternative<GameKifuData>(checked)) << std::get<std::string>(checked);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<std::string>(checked));
    // The message carries the move number, so this also proves that no earlier move was refused.
    EXPECT_EQ(std::get<std::string>(checked), c.refused);
}

// kKo has nine moves and no closing bracket; each case adds its own ending, so W[bb] straight
// after it is move 10. With the exchange hh, gg in between, the same capture is legal. In
// OnAStartStone White moves first because of the handicap, so only the occupied point can be the
// reason. The names become part of the test names and must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Games, RecordCheckTest,
    ::testing::Values(RuleCase{"Legal", "(;SZ[9];B[ee];W[];B[cc])", nullptr},
                      RuleCase{"OccupiedPoint", "(;SZ[9];B[ee];W[cc];B[cc])", "move 3 is against the rules"},
                      RuleCase{"OnAStartStone", "(;SZ[9]HA[2]AB[cg][gc];W[gc])",
                               "move 1 is against the rules"},
                      // White's stone at aa has no liberty left and captures nothing.
                      RuleCase{"Suicide", "(;SZ[9];B[ba];W[ee];B[ab];W[aa])", "move 4 is against the rules"},
                      // Black takes the ko at cb, White takes it straight back at bb.
                      RuleCase{"KoRetakenAtOnce", kKo + ";W[bb])", "move 10 is against the rules"},
                      RuleCase{"KoRetakenAfterAThreat", kKo + ";W[hh];B[gg];W[bb])", nullptr}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(RecordCheckCountsTest, TheCheckedRecordCarriesTheCapturesAsTheEngineStoresThem) {
    auto checked = sgf::CheckedRecord(Read("(;SZ[9];B[ba];W[aa];B[ab])"));
    ASSERT_TRUE(std::holds_alternative<GameKifuData>(checked));
    const GameKifuData& record = std::get<GameKifuData>(checked);
    // Black's ba and ab take both liberties of the white stone at aa, so move 3 captures one
    // stone. Index 3 is move 3, as entry 0 is the head.
    EXPECT_EQ(record.Kifu[3].nDeadCount, 1);
    EXPECT_EQ(record.Kifu[3].nStoneNum, 3);
    EXPECT_EQ(record.Kifu[2].nDeadCount, 0);
}

// GNU Go wrote each game and then the position at its end; our engine reaches the same one.
class GnuGoGameTest : public ::testing::TestWithParam<const char*> {};

TEST_P(GnuGoGameTest, EngineReachesThePositionGnuGoPrinted) {
    const std::string base = std::string("tests/fixtures/") + GetParam();
    const GameKifuData game = Read(FileText(base + ".sgf"));
    // The final position is stored as start stones, so after reading it stands in byIniBoard, in
    // the layout that SS_GetBoard is compared with.
    const GameKifuData printed = Read(FileText(base + ".final.sgf"));
    ASSERT_TRUE(std::holds_alternative<GameKifuData>(sgf::CheckedRecord(game)));
    sgf::ScratchEngine engine;
    // kifuSize counts the head, so one less is the number of moves; a smaller result would mean
    // that the engine refused one.
    EXPECT_EQ(engine.Replay(game), game.kifuSize - 1);
    std::array<std::uint8_t, IGO_BOARD_CELLS> board{};
    SS_GetBoard(engine.Handle(), board.data());
    EXPECT_EQ(board, printed.byIniBoard);
}

// Each name stands for two files, the game and its final position.
INSTANTIATE_TEST_SUITE_P(Fixtures, GnuGoGameTest,
                         ::testing::Values("gnugo-9x9-handicap3", "gnugo-13x13-handicap2"));

struct ResultCase {
    const char* name;
    std::string text;
    const char* result;  // nullptr for an unfinished game
};

// Black walls off columns a to d, White f to i: 36 points against 27 and 6.5 komi.
constexpr const char* kWalls =
    "(;SZ[9]KM[6.5];B[ea];W[fa];B[eb];W[fb];B[ec];W[fc];B[ed];W[fd];B[ee];W[fe];B[ef];W[ff];B[eg];W[fg];"
    "B[eh];W[fh];B[ei];W[fi]";

class RecordResultTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(RecordResultTest, WordsTheResultOfAFinishedGame) {
    const ResultCase& c = GetParam();
    // The record goes in as read, without CheckedRecord before it.
    const std::optional<std::string> result = sgf::GameResult(Read(c.text));
    if (c.result == nullptr) {
        EXPECT_FALSE(result) << *result;
        return;
    }
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, c.result);
}

// kWalls also lacks its closing bracket, and it is wrapped in std::string because two character
// pointers cannot be added. Two passes end the game: 36 - 27 - 6.5 = 2.5 for Black. On an empty
// board the komi alone decides, and without komi the result is "0". In the resignation cases the
// loser is the side to move, so the reader sets the flag; the last case shows that it wins over
// the count after two passes.
INSTANTIATE_TEST_SUITE_P(
    Games, RecordResultTest,
    ::testing::Values(ResultCase{"CountedAfterTwoPasses", std::string(kWalls) + ";B[];W[])", "B+2.5"},
                      ResultCase{"KomiDecides", "(;SZ[9]KM[0.5];B[];W[])", "W+0.5"},
                      ResultCase{"Draw", "(;SZ[9]KM[0];B[];W[])", "0"},
                      ResultCase{"OnePassIsUnfinished", std::string(kWalls) + ";B[])", nullptr},
                      ResultCase{"NoMovesIsUnfinished", "(;SZ[9])", nullptr},
                      ResultCase{"WhiteResigned", "(;SZ[9]RE[B+R];B[ee])", "B+R"},
                      ResultCase{"BlackResignedAfterPasses", "(;SZ[9]RE[W+R];B[];W[])", "W+R"}),
    [](const ::testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

}  // namespace
