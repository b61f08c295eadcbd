/*
 * Checks how sgf::ReadGameRecord turns SGF text into a GameKifuData, or into a message when it
 * refuses the text. Accepted texts are compared field by field with a ReadCase: settings first,
 * then the start position, then the move list behind its head entry. Refused texts need only
 * produce a message that is not empty. A last test probes the largest number of moves a record
 * takes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "IgoEngine.h"
#include "SgfRecordReader.h"

namespace {

struct Stone {
    int x, y, colour;
};

struct Played {
    int colour, x, y;  // x = y = -1 for a pass
};

// The defaults let a case stop after the fields it cares about. KomiForms gives just a size and a
// komi, and the test then still insists on no handicap, no start stones, no moves and no
// resignation.
struct ReadCase {
    const char* name;
    const char* text;
    int size = 19;
    // Komi is a whole number of tenths: KM[6.5] is 65 and KM[ -0.50 ] is -5. KM[6.25] has no such
    // form and is among the refused texts.
    int komiTenths = 0;
    int handicap = 0;
    // Must be listed row by row, as StartStones returns them, whatever the order in the text.
    std::vector<Stone> start{};
    std::vector<Played> moves{};
    // Expected to be 1 when the side to move is the one that resigned. After B[ee] and W[cc] Black
    // is to move, so W+R gives 1. After B[ee] alone White is to move, so a win by White through
    // resignation gives 0.
    int toryo = 0;
};

constexpr int B = IGO_SS_BLACK;
constexpr int W = IGO_SS_WHITE;

// Scans the full stride instead of the game's own size, so a stone stored outside a 9-line board
// would show up as an extra one. With y in the outer loop the result is ordered by row: AB[jd][dj]
// gives (9,3) before (3,9).
std::vector<Stone> StartStones(const GameKifuData& record) {
    std::vector<Stone> stones;
    for (int y = 0; y < IGO_BOARD_STRIDE; ++y)
        for (int x = 0; x < IGO_BOARD_STRIDE; ++x)
            if (int c = record.byIniBoard[std::size_t(x + IGO_BOARD_STRIDE * y)]) stones.push_back({x, y, c});
    return stones;
}

class SgfReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SgfReadTest, GivesATwoPlayerRecordInReplay) {
    const ReadCase& c = GetParam();
    auto read = sgf::ReadGameRecord(c.text);
    // The message is fetched only if the assertion fails, when the variant does hold a string.
    ASSERT_TRUE(std::holds_alternative<GameKifuData>(read)) << std::get<std::string>(read);
    const GameKifuData& record = std::get<GameKifuData>(read);
    EXPECT_EQ(record.playset.nBoardSize, c.size);
    EXPECT_EQ(record.playset.nGomi, c.komiTenths);
    EXPECT_EQ(record.playset.nHandicap, c.handicap);
    EXPECT_EQ(record.playset.nBlackPlayer, IGO_SS_MAN);
    EXPECT_EQ(record.playset.nWhitePlayer, IGO_SS_MAN);
    EXPECT_EQ(record.gameStatus, IGO_SS_ST_REPLAY);
    EXPECT_EQ(record.toryo, c.toryo);
    EXPECT_EQ(record.name, std::string(sgf::TWO_PLAYER_TITLE));

    const std::vector<Stone> start = StartStones(record);
    // Fatal on purpose: the loop below indexes both lists with the same i.
    ASSERT_EQ(start.size(), c.start.size());
    for (std::size_t i = 0; i < start.size(); ++i) {
        EXPECT_EQ(start[i].x, c.start[i].x) << i;
        EXPECT_EQ(start[i].y, c.start[i].y) << i;
        EXPECT_EQ(start[i].colour, c.start[i].colour) << i;
    }
    // Kifu starts with a head entry that holds the number of moves in nStoneNum, so two moves make
    // three entries. Move i of the case is therefore entry i + 1, and its nStoneNum is i + 1 as
    // well.
    ASSERT_EQ(record.kifuSize, int(c.moves.size()) + 1);
    ASSERT_EQ(record.Kifu.size(), c.moves.size() + 1);
    EXPECT_EQ(record.Kifu[0].nStoneNum, int(c.moves.size()));
    for (std::size_t i = 0; i < c.moves.size(); ++i) {
        const MOVE& m = record.Kifu[i + 1];
        EXPECT_EQ(m.nStoneNum, int(i + 1));
        EXPECT_EQ(m.nStoneColor, c.moves[i].colour) << "move " << i + 1;
        EXPECT_EQ(m.x, c.moves[i].x) << "move " << i + 1;
        EXPECT_EQ(m.y, c.moves[i].y) << "move " << i + 1;
    }
}

// Coordinates are letters counted from a = 0, column first, so B[pd] is x 15, y 3. On 19 lines
// both an empty value and tt are a pass, stored as -1, -1. The rectangle aa:bb spreads to four
// stones. In the variations case the line runs through the first branch, so W[gc] does not appear.
INSTANTIATE_TEST_SUITE_P(
    Games, SgfReadTest,
    ::testing::Values(
        ReadCase{"EvenGame", "(;FF[4]GM[1]SZ[9]KM[6.5];B[ee];W[cc])", 9, 65, 0, {}, {{B, 4, 4}, {W, 2, 2}}},
        ReadCase{"MissingFfAndSzMeanNineteenLines", "(;KM[7];B[pd])", 19, 70, 0, {}, {{B, 15, 3}}},
        ReadCase{"HandicapStonesAndWhiteFirst",
                 "(;FF[4]SZ[13]HA[2]KM[0.5]AB[jd][dj];W[dd];B[jj])",
                 13,
                 5,
                 2,
                 {{9, 3, B}, {3, 9, B}},
                 {{W, 3, 3}, {B, 9, 9}}},
        ReadCase{"StartStonesOfBothColoursAndARectangle",
                 "(;SZ[9]AB[aa:bb]AW[ii])",
                 9,
                 0,
                 0,
                 {{0, 0, B}, {1, 0, B}, {0, 1, B}, {1, 1, B}, {8, 8, W}}},
        ReadCase{"PassesAsEmptyAndTt",
                 "(;SZ[19];B[];W[tt];B[aa])",
                 19,
                 0,
                 0,
                 {},
                 {{B, -1, -1}, {W, -1, -1}, {B, 0, 0}}},
        ReadCase{"KomiForms", "(;SZ[9]KM[ -0.50 ])", 9, -5},
        ReadCase{"OneHandicapStoneIsNoHandicap", "(;SZ[9]HA[1])", 9},
        ReadCase{"EscapedTextAndOtherPropertiesIgnored",
                 "(;SZ[9]PB[A \\] B]PW[C\\\\D]C[x\\]y]GN[(;W[aa\\])];B[ee]C[good \\] move]LB[aa:1])",
                 9,
                 0,
                 0,
                 {},
                 {{B, 4, 4}}},
        ReadCase{"MainLineOfVariations",
                 "(;SZ[9];B[ee](;W[cc];B[gg])(;W[gc]))",
                 9,
                 0,
                 0,
                 {},
                 {{B, 4, 4}, {W, 2, 2}, {B, 6, 6}}},
        ReadCase{"MoveInTheRootNode", "(;SZ[9]B[ee];W[cc])", 9, 0, 0, {}, {{B, 4, 4}, {W, 2, 2}}},
        ReadCase{
            "ResignedByTheSideToMove", "(;SZ[9]RE[W+R];B[ee];W[cc])", 9, 0, 0, {}, {{B, 4, 4}, {W, 2, 2}}, 1},
        ReadCase{"ResignationTheRecordCannotSay", "(;SZ[9]RE[W+Resign];B[ee])", 9, 0, 0, {}, {{B, 4, 4}}, 0},
        ReadCase{"CountedResultIsNoResignation",
                 "(;SZ[9]RE[B+3.5];B[ee];W[cc])",
                 9,
                 0,
                 0,
                 {},
                 {{B, 4, 4}, {W, 2, 2}},
                 0}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    const char* text;
};

class SgfRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(SgfRefusedTest, SaysWhy) {
    auto read = sgf::ReadGameRecord(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_FALSE(std::get<std::string>(read).empty());
}

// Several cases lie just past a rule. On 9 lines the last letter is i, so B[jj] is one step off
// the board. The size must be given once and be square. Setup stones are taken from the root but
// not from a later node, and a node may hold one move with one value.
INSTANTIATE_TEST_SUITE_P(
    Texts, SgfRefusedTest,
    ::testing::Values(RefusedCase{"NotSgf", "GNU Go 3.8"}, RefusedCase{"Truncated", "(;SZ[9];B[ee];W["},
                      RefusedCase{"Chess", "(;GM[3]SZ[8])"}, RefusedCase{"FileFormatFive", "(;FF[5]SZ[9])"},
                      RefusedCase{"SevenLines", "(;SZ[7])"}, RefusedCase{"TwentyOneLines", "(;SZ[21])"},
                      RefusedCase{"Rectangular", "(;SZ[19:13])"},
                      RefusedCase{"SizeNotANumber", "(;SZ[nine])"}, RefusedCase{"TwoSizes", "(;SZ[9][13])"},
                      RefusedCase{"KomiTooFine", "(;SZ[9]KM[6.25])"},
                      RefusedCase{"KomiNotANumber", "(;SZ[9]KM[half])"},
                      RefusedCase{"HandicapNotANumber", "(;SZ[9]HA[x])"},
                      RefusedCase{"MoveOffTheBoard", "(;SZ[9];B[jj])"},
                      RefusedCase{"OtherLettersAreNoPass", "(;SZ[9];B[tu])"},
                      RefusedCase{"StartStoneOffTheBoard", "(;SZ[9]AB[ss])"},
                      RefusedCase{"StartPointTwice", "(;SZ[9]AB[aa]AW[aa])"},
                      RefusedCase{"SetupAfterTheRoot", "(;SZ[9];B[ee];AB[cc])"},
                      RefusedCase{"TwoMovesInANode", "(;SZ[9];B[ee]W[cc])"},
                      RefusedCase{"MoveWithTwoValues", "(;SZ[9];B[ee][cc])"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST(SgfReadLimitTest, MoreMovesThanARecordHoldsAreRefused) {
    // Builds a game of passes alone, Black first. Passes need no free point, so the length can be
    // chosen freely, and two in a row do not end the reading.
    auto game = [](int moves) {
        std::string text = "(;SZ[19]";
        for (int i = 0; i < moves; ++i) text += i % 2 ? ";W[]" : ";B[]";
        return text + ")";
    };
    // The head entry is not part of this limit: IGO_KIFU_CAPACITY moves are accepted, and one more
    // is refused.
    EXPECT_TRUE(std::holds_alternative<GameKifuData>(sgf::ReadGameRecord(game(IGO_KIFU_CAPACITY))));
    EXPECT_TRUE(std::holds_alternative<std::string>(sgf::ReadGameRecord(game(IGO_KIFU_CAPACITY + 1))));
}

}  // namespace
