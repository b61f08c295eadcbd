/*
 * Tests the text table of feature strengths and the starting values that moves get from it. Small
 * tables are written as text, parsed, and asked for the strength of moves on real boards; damaged
 * ones must be refused with a fitting message. The later tests compare the priors made with the
 * built-in table to those made without one, and check the prior of a pass that ends the game.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "search/PatternWeights.h"
#include "search/Priors.h"

namespace igo {
namespace {

using testing::FromRows;

TEST(PatternWeights, AMoveIsTheProductOfItsFeaturesAndUnlistedFeaturesCountOne) {
    const Board b(9);
    const uint32_t code = PatternCode(b, Board::At(0, 4), kBlack);
    // The pattern is stored under its canonical id, while the lookup for (4,8) further down hands
    // in a raw code. The text also covers a comment on its own line and one after an entry.
    const std::string text = "# a comment line\n" + FormatWeight(kPatternGroup, CanonicalPattern(code), 0.5) +
                             "\n" + FormatWeight(kLineGroup, LineValue(0, true), 0.25) +
                             "  # edge in the open\n" + "capture 1 4\n";
    std::string error;
    const std::optional<PatternWeights> w = PatternWeights::Parse(text, error);
    // Stops the test here, because w is dereferenced below.
    ASSERT_TRUE(w) << error;
    const MoveFeatures edge = ExtractFeatures(b, Board::At(0, 4), kBlack, {});
    EXPECT_DOUBLE_EQ(w->Strength(edge), 0.5 * 0.25);
    // The same shape seen from the other edge and by white reads the same entry.
    EXPECT_DOUBLE_EQ(w->FeatureStrength(kPatternGroup, PatternCode(b, Board::At(4, 8), kWhite)), 0.5);
    const MoveFeatures centre = ExtractFeatures(b, Board::At(4, 4), kBlack, {});
    EXPECT_DOUBLE_EQ(w->Strength(centre), 1.0);
    // The text says "capture 1", so this also ties the number 1 in the format to kCapture.
    EXPECT_DOUBLE_EQ(w->FeatureStrength(kCaptureGroup, kCapture), 4.0);
}

struct DamagedCase {
    const char* name;
    std::string text;
    // Only a part of the message; cases without a line number here do not check the one reported.
    std::string reason;
};

class DamagedTable : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedTable, IsRefusedWithTheLineAndTheReason) {
    std::string error;
    EXPECT_FALSE(PatternWeights::Parse(GetParam().text, error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// 1e300 and 1e-300 are fine as doubles, but as floats they would turn into infinity and zero. In
// cutShort, "line" is the name of the feature group, and the entry stands on the second line of
// the text.
INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedTable,
    ::testing::Values(DamagedCase{"empty", "", "no features"},
                      DamagedCase{"onlyComments", "# nothing\n\n", "no features"},
                      DamagedCase{"unknownGroup", "capture 1 2\nshape 3 2\n",
                                  "line 2: unknown feature group"},
                      DamagedCase{"missingField", "capture 1\n", "line 1: expected"},
                      DamagedCase{"extraField", "capture 1 2 3\n", "line 1: expected"},
                      DamagedCase{"valueOutOfRange", "capture 9 2\n", "bad feature value"},
                      DamagedCase{"absentValue", "capture 0 2\n", "bad feature value"},
                      DamagedCase{"patternNotHex", "pattern 12 2\n", "bad feature value"},
                      DamagedCase{"patternNotCanonical", "pattern 0x00100 2\n", "bad feature value"},
                      DamagedCase{"zeroStrength", "capture 1 0\n", "bad strength"},
                      DamagedCase{"negativeStrength", "capture 1 -2\n", "bad strength"},
                      DamagedCase{"textStrength", "capture 1 strong\n", "bad strength"},
                      DamagedCase{"infiniteStrength", "capture 1 inf\n", "bad strength"},
                      DamagedCase{"strengthBeyondAFloat", "capture 1 1e300\n", "bad strength"},
                      DamagedCase{"strengthBelowAFloat", "capture 1 1e-300\n", "bad strength"},
                      DamagedCase{"twice", "capture 1 2\ncapture 1 3\n", "line 2: feature listed twice"},
                      DamagedCase{"cutShort", "capture 1 2\nline 3 0.", "line 2: bad strength"}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST(PatternWeights, TheBuiltInTableIsUsable) {
    std::string error;
    EXPECT_TRUE(PatternWeights::Parse(BuiltInPatternText(), error)) << error;
    // The priors test below relies on this: with a null table both of its rounds would run the
    // hand-written fallback.
    EXPECT_NE(BuiltInPatternWeights(), nullptr);
}

// Black can capture four white stones at (5,4); (0,8) is a first-line point far from them.
const std::vector<std::string> kChainInAtari = {
    ".........", ".........", "..XXXX...", ".XOOOOX..", "..XXX....",
    "OOOOOOOOO", ".........", ".........", ".........",
};

// A win counts as two half wins, so 15 half wins in 10 visits give 0.75. The prior must have
// visits, or this divides by zero.
double Value(const Prior& p) {
    return p.halfWins / (2.0 * p.visits);
}

// The learned table and the hand-written fallback agree on the obvious: a capture of four
// stones starts far above a lone move on the edge, which the low levels must never pick.
TEST(PatternWeights, BothPriorKindsRankACaptureAboveAnEdgeMoveInTheOpen) {
    const Board b = FromRows(kChainInAtari);
    const Point moves[] = {Board::At(5, 4), Board::At(0, 8), Board::At(4, 7)};
    // The cast gives both list entries the same pointer type, which the braced list needs; a null
    // table selects the hand-written priors.
    for (const PatternWeights* weights :
         {BuiltInPatternWeights(), static_cast<const PatternWeights*>(nullptr)}) {
        // Made anew in each round, so nothing from the learned table carries over into the
        // fallback's values.
        Prior priors[3];
        MovePriors(b, moves, 3, kBlack, PriorContext{Board::At(6, 3), kPass, nullptr}, weights, priors);
        EXPECT_GT(Value(priors[0]), Value(priors[1])) << (weights ? "learned" : "hand-written");
        EXPECT_GT(Value(priors[0]), Value(priors[2])) << (weights ? "learned" : "hand-written");
        EXPECT_FALSE(priors[0].discouraged);
        EXPECT_TRUE(priors[1].discouraged);
    }
}

// With equal visits only the rates differ, and the best one sits in the middle, so simply taking
// the first or last move would fail.
TEST(PatternWeights, AGameEndingPassStartsLevelWithTheStrongestMove) {
    Prior moves[3];
    moves[0].Add(20, 0.3);
    moves[1].Add(20, 0.8);
    moves[2].Add(20, 0.6);
    const Prior pass = GameEndingPassPrior(moves, 3);
    EXPECT_EQ(pass.visits, moves[1].visits);
    EXPECT_EQ(pass.halfWins, moves[1].halfWins);
    // With no moves to compare, the result falls back to PassPrior(true).
    EXPECT_EQ(GameEndingPassPrior(moves, 0).halfWins, PassPrior(true).halfWins);
}

}  // namespace
}  // namespace igo
