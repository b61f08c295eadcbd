/*
 * Checks how sgf::ParseMainLine reduces SGF text to the nodes of its main line, or refuses it.
 * Shown flattens the parsed nodes into one string, so that each TreeCase can state its result as
 * text. No rules of the game are applied here, only structure, names and escapes. The last test
 * feeds in very deep nesting.
 */
#include <gtest/gtest.h>

#include "SgfTree.h"

namespace {

struct TreeCase {
    const char* name;
    const char* text;
    // The main line as "ident=value,value ident=value|next node"; nullptr for a refused text.
    const char* mainLine;
};

std::string Shown(const std::vector<sgf::Node>& nodes) {
    std::string shown;
    for (const sgf::Node& node : nodes) {
        // Comparing addresses finds the first node, which works because the loop takes nodes by
        // reference. A node without properties adds nothing but its separator, so (;;B[aa]) shows
        // as "|B=aa".
        if (&node != &nodes.front()) shown += "|";
        std::string properties;
        for (const sgf::Property& p : node) {
            if (!properties.empty()) properties += " ";
            properties += p.ident + "=";
            for (std::size_t i = 0; i < p.values.size(); ++i) properties += (i ? "," : "") + p.values[i];
        }
        shown += properties;
    }
    return shown;
}

class SgfTreeTest : public ::testing::TestWithParam<TreeCase> {};

TEST_P(SgfTreeTest, ReadsTheMainLineOrRefuses) {
    const TreeCase& c = GetParam();
    auto parsed = sgf::ParseMainLine(c.text);
    if (c.mainLine == nullptr) {
        EXPECT_TRUE(std::holds_alternative<std::string>(parsed)) << Shown(std::get<0>(parsed));
        return;
    }
    ASSERT_TRUE(std::holds_alternative<std::vector<sgf::Node>>(parsed)) << std::get<std::string>(parsed);
    EXPECT_EQ(Shown(std::get<std::vector<sgf::Node>>(parsed)), c.mainLine);
}

// An escaped line break vanishes, with \r\n taken as one break. Plain text around the trees is
// ignored, but a second tree must still be closed properly although its nodes are not returned.
// The same goes for variations off the main line.
INSTANTIATE_TEST_SUITE_P(
    Texts, SgfTreeTest,
    ::testing::Values(
        TreeCase{"OneNode", "(;SZ[9])", "SZ=9"},
        TreeCase{"SpacesAndNewlines", " \n(\n; SZ [9]\r\n ;B[aa] )\n", "SZ=9|B=aa"},
        TreeCase{"TextBeforeAndAfterIgnored", "saved by hand\n(;SZ[9];B[aa])\ntrailer", "SZ=9|B=aa"},
        TreeCase{"ListValues", "(;AB[aa][bb]\n[cc])", "AB=aa,bb,cc"},
        TreeCase{"EscapedBracketAndBackslash", "(;C[a\\]b\\\\c])", "C=a]b\\c"},
        TreeCase{"SoftLineBreakRemoved", "(;C[one\\\ntwo\\\r\nthree])", "C=onetwothree"},
        TreeCase{"BracketsInTextAreNotStructure", "(;C[(;B[aa\\])];W[bb])", "C=(;B[aa])|W=bb"},
        TreeCase{"LowerCaseLettersOfOldNamesDropped", "(;AddBlack[aa])", "AB=aa"},
        TreeCase{"FirstVariationIsTheMainLine", "(;SZ[9];B[aa](;W[bb];B[cc])(;W[dd]))",
                 "SZ=9|B=aa|W=bb|B=cc"},
        TreeCase{"NestedVariations", "(;B[aa](;W[bb](;B[cc])(;B[dd]))(;W[ee](;B[ff])))", "B=aa|W=bb|B=cc"},
        TreeCase{"OnlyTheFirstGame", "(;GN[one];B[aa])(;GN[two];B[bb])", "GN=one|B=aa"},
        TreeCase{"EmptyNode", "(;;B[aa])", "|B=aa"}, TreeCase{"NoTree", "just text", nullptr},
        TreeCase{"NoNode", "()", nullptr}, TreeCase{"UnclosedTree", "(;B[aa]", nullptr},
        TreeCase{"UnclosedValue", "(;C[never closed)", nullptr},
        TreeCase{"UnclosedVariation", "(;B[aa](;W[bb])(;W[cc]", nullptr},
        TreeCase{"ValueMissing", "(;SZ;B[aa])", nullptr}, TreeCase{"ValueWithoutName", "(;[aa])", nullptr},
        TreeCase{"DigitInName", "(;B2[aa])", nullptr}, TreeCase{"StrayText", "(;B[aa] x ;W[bb])", nullptr},
        TreeCase{"BrokenSecondGame", "(;B[aa])(;W[bb]", nullptr}),
    [](const ::testing::TestParamInfo<TreeCase>& info) { return std::string(info.param.name); });

// A file of a few megabytes can nest variations a million deep; reading it takes no stack.
TEST(SgfTreeDepthTest, DeepNestingIsReadWithoutRecursion) {
    // One outer bracket and a million inner ones need 1000001 closing brackets. The inner brackets
    // follow each other with no node between them, and just two nodes come out.
    const std::string text = "(;B[aa]" + std::string(1000000, '(') + ";W[bb]" + std::string(1000001, ')');
    auto parsed = sgf::ParseMainLine(text);
    ASSERT_TRUE(std::holds_alternative<std::vector<sgf::Node>>(parsed));
    EXPECT_EQ(Shown(std::get<std::vector<sgf::Node>>(parsed)), "B=aa|W=bb");
}

}  // namespace
