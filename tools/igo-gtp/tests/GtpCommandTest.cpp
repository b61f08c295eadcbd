/*
 * Checks the text layer of the GTP tool without a session: command lines are split into id, name
 * and arguments, replies are formatted, and vertices and colours are converted. Most tests compare
 * literal strings with their results. The vertex table feeds VertexParsing one row at a time, and
 * a round trip over three board sizes ties formatting to parsing. The tests share no state, so
 * their order does not matter.
 */
#include <gtest/gtest.h>

#include "GtpCommand.h"
#include "IgoEngine.h"
#include "Vertex.h"

namespace igo::gtp {
namespace {

TEST(GtpCommand, ReadsIdNameAndArgumentsAfterPreprocessing) {
    const auto c = ParseCommand("12\tplay  b\r D4 # a comment");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->id, 12);
    EXPECT_EQ(c->name, "play");
    EXPECT_EQ(c->args, (std::vector<std::string>{"b", "D4"}));
    const auto plain = ParseCommand("genmove w");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->id);
    EXPECT_EQ(plain->name, "genmove");
}

TEST(GtpCommand, LinesWithoutACommandAreSkipped) {
    // The last line holds only control characters; once they are dropped nothing is left, so it is
    // skipped like a blank one.
    for (const char* line : {"", "   ", "\t", "# only a comment", "\x01\x02"})
        EXPECT_FALSE(ParseCommand(line)) << line;
}

TEST(GtpCommand, AnIdAloneGivesAnEmptyName) {
    const auto c = ParseCommand("7");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->id, 7);
    EXPECT_TRUE(c->name.empty());
}

TEST(GtpCommand, ResponsesCarryTheIdAndEndWithOneBlankLine) {
    EXPECT_EQ(FormatResponse(3, true, "D4"), "=3 D4\n\n");
    EXPECT_EQ(FormatResponse(std::nullopt, false, "illegal move"), "? illegal move\n\n");
    EXPECT_EQ(FormatResponse(std::nullopt, true, ""), "= \n\n");
    // An empty line inside would end the response early.
    EXPECT_EQ(FormatResponse(std::nullopt, true, "a\n\nb\n"), "= a\nb\n\n");
}

struct VertexCase {
    const char* text;
    int size;
    bool valid;
    // Zero-based, x from the left and y from the top; compared only for valid vertices that are
    // not passes.
    int x, y;
};

void PrintTo(const VertexCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" on " << c.size;
}

class VertexParsing : public ::testing::TestWithParam<VertexCase> {};

TEST_P(VertexParsing, MapsColumnsWithoutIAndRowsFromTheBottom) {
    const VertexCase& c = GetParam();
    const auto v = ParseVertex(c.text, c.size);
    ASSERT_EQ(bool(v), c.valid) << c.text;
    if (!v || v->pass) return;
    EXPECT_EQ(v->x, c.x);
    EXPECT_EQ(v->y, c.y);
}

// Test names come from the row's index, because texts such as "A-1" or "" cannot be part of a
// googletest name. K5 is refused on 9 lines because K is column 9, counted from 0, and the last
// column is 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, VertexParsing,
    ::testing::Values(VertexCase{"A1", 19, true, 0, 18}, VertexCase{"a19", 19, true, 0, 0},
                      VertexCase{"J10", 19, true, 8, 9}, VertexCase{"T19", 19, true, 18, 0},
                      VertexCase{"E5", 9, true, 4, 4}, VertexCase{"PASS", 9, true, -1, -1},
                      VertexCase{"I5", 19, false, 0, 0}, VertexCase{"K5", 9, false, 0, 0},
                      VertexCase{"A0", 9, false, 0, 0}, VertexCase{"A10", 9, false, 0, 0},
                      VertexCase{"A-1", 9, false, 0, 0}, VertexCase{"5A", 9, false, 0, 0},
                      VertexCase{"", 9, false, 0, 0}, VertexCase{"A1x", 9, false, 0, 0}),
    [](const ::testing::TestParamInfo<VertexCase>& info) { return "case" + std::to_string(info.index); });

TEST(Vertex, FormatsTheWayItParses) {
    for (int size : {9, 13, 19})
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const auto v = ParseVertex(FormatVertex({false, x, y}, size), size);
                ASSERT_TRUE(v);
                EXPECT_EQ(v->x, x);
                EXPECT_EQ(v->y, y);
            }
}

TEST(Vertex, ColoursInAnyCase) {
    EXPECT_EQ(ParseColour("B"), IGO_SS_BLACK);
    EXPECT_EQ(ParseColour("white"), IGO_SS_WHITE);
    EXPECT_EQ(ParseColour("Black"), IGO_SS_BLACK);
    EXPECT_FALSE(ParseColour("red"));
}

}  // namespace
}  // namespace igo::gtp
