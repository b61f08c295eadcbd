/*
 * Checks the Japanese sentences that announce a result, both by score and by resignation. The
 * margin cases are a table run through one parameterized test; the resignation sentences are
 * compared directly.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "HCommon.h"
#include "ResultSentence.h"

namespace {

struct MarginCase {
    const char* name;
    int margin;  // tenths of a point, positive when White wins
    const char* sentence;
    // GoogleTest finds this by argument lookup and prints the case name in a failure instead of
    // the struct's raw bytes.
    friend void PrintTo(const MarginCase& c, std::ostream* os) { *os << c.name; }
};

class ResultSentenceTest : public ::testing::TestWithParam<MarginCase> {};

TEST_P(ResultSentenceTest, WordsTheMargin) {
    EXPECT_EQ(board::ResultSentence(GetParam().margin), GetParam().sentence);
}

// A margin of 65 is 6.5 points: 目 follows the whole points and 半 stands for the half. Exactly 5
// has its own wording without a number, while 9 and -3, under one point but not a half, name only
// the winner.
INSTANTIATE_TEST_SUITE_P(Margins, ResultSentenceTest,
                         ::testing::Values(MarginCase{"Draw", 0, "引き分けです。"},
                                           MarginCase{"WhiteByHalf", 5, "白の半目勝ちです。"},
                                           MarginCase{"WhiteUnderOnePoint", 9, "白の勝ちです。"},
                                           MarginCase{"WhiteByOne", 10, "白の1目勝ちです。"},
                                           MarginCase{"WhiteBySixAndHalf", 65, "白の6目半勝ちです。"},
                                           MarginCase{"WhiteByTwelve", 120, "白の12目勝ちです。"},
                                           MarginCase{"BlackByHalf", -5, "黒の半目勝ちです。"},
                                           MarginCase{"BlackUnderOnePoint", -3, "黒の勝ちです。"},
                                           MarginCase{"BlackByThreeAndHalf", -35, "黒の3目半勝ちです。"},
                                           MarginCase{"BlackByTwelve", -120, "黒の12目勝ちです。"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The argument is the side that gives up, so the winner named in the sentence is the other colour.
TEST(ResignationSentenceTest, TheSideToMoveResigned) {
    EXPECT_EQ(board::ResignationSentence(HCommon::SS_WHITE), "白が投了して黒が勝ちです。");
    EXPECT_EQ(board::ResignationSentence(HCommon::SS_BLACK), "黒が投了して白が勝ちです。");
}

}  // namespace
