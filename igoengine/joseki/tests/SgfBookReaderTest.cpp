/*
 * Checks how ReadSgfBook turns SGF text into a tree of BookNode and how LocalPointOfSgf maps SGF
 * points to window indices. The reader returns an error that is empty on success, hence the
 * ASSERT_FALSE around good input. The root holds no move itself: first moves are its children, and
 * reading another text into the same root adds to them.
 */
#include "joseki/SgfBookReader.h"

#include <gtest/gtest.h>

#include "joseki/CornerFrame.h"

namespace igo::joseki {
namespace {

uint8_t Local(const char* sgfPoint) {
    // Only for points inside the window: the result is dereferenced unchecked, and it is empty for
    // points outside.
    return *LocalPointOfSgf(sgfPoint);
}

TEST(SgfBookReaderTest, ReadsVariationsInBookOrder) {
    BookNode root;
    // The escaped bracket must not end the comment, and the opening node has no move, so B[pd]
    // becomes the root's only child.
    ASSERT_FALSE(
        ReadSgfBook("(;GM[1]FF[4]SZ[19]C[a comment \\] with a bracket]\n"
                    ";B[pd](;W[qf];B[nc])(;W[qc]C[3-3];B[pc]))",
                    root));
    ASSERT_EQ(root.children.size(), 1u);
    const BookNode& hoshi = root.children[0];
    EXPECT_EQ(hoshi.point, LocalIndex(3, 3));
    EXPECT_EQ(hoshi.colour, kBlack);
    ASSERT_EQ(hoshi.children.size(), 2u);
    EXPECT_EQ(hoshi.children[0].point, Local("qf"));
    EXPECT_EQ(hoshi.children[0].colour, kWhite);
    EXPECT_EQ(hoshi.children[1].point, Local("qc"));
    ASSERT_EQ(hoshi.children[1].children.size(), 1u);
    EXPECT_EQ(hoshi.children[1].children[0].point, Local("pc"));
    EXPECT_EQ(CountLines(root), 2);
}

TEST(SgfBookReaderTest, MergesLinesThatShareMovesAcrossTreesAndFiles) {
    BookNode root;
    ASSERT_FALSE(ReadSgfBook("(;B[pd];W[qf];B[nc])(;B[pd];W[qf];B[qh])", root));
    ASSERT_FALSE(ReadSgfBook("(;B[qd];W[oc])(;B[pd];W[qc])", root));
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].point, Local("pd"));
    EXPECT_EQ(root.children[1].point, Local("qd"));
    const BookNode& hoshi = root.children[0];
    ASSERT_EQ(hoshi.children.size(), 2u);
    EXPECT_EQ(hoshi.children[0].children.size(), 2u);
    // One per leaf: pd-qf-nc, pd-qf-qh, qd-oc and pd-qc.
    EXPECT_EQ(CountLines(root), 4);
}

TEST(SgfBookReaderTest, MapsUpperRightPointsIntoTheCornerWindow) {
    // Letters count from a = 0, and the first coordinate runs leftwards from the right edge: p is
    // 15, so 18 - 15 = 3. The window ends at 9, which puts i (10 from the right) and k (10 down)
    // outside.
    EXPECT_EQ(LocalPointOfSgf("sa"), LocalIndex(0, 0));
    EXPECT_EQ(LocalPointOfSgf("pd"), LocalIndex(3, 3));
    EXPECT_EQ(LocalPointOfSgf("ja"), LocalIndex(9, 0));
    EXPECT_EQ(LocalPointOfSgf("sj"), LocalIndex(0, 9));
    EXPECT_FALSE(LocalPointOfSgf("ia"));
    EXPECT_FALSE(LocalPointOfSgf("sk"));
    EXPECT_FALSE(LocalPointOfSgf("ta"));
    EXPECT_FALSE(LocalPointOfSgf("p"));
}

struct BadSgf {
    const char* text;
    int line;
};

// GoogleTest finds this overload by argument-dependent lookup; failing cases then show their text
// quoted, with newlines escaped.
void PrintTo(const BadSgf& c, std::ostream* os) {
    *os << testing::PrintToString(std::string(c.text));
}

class SgfBookReaderErrorTest : public testing::TestWithParam<BadSgf> {};

TEST_P(SgfBookReaderErrorTest, RefusesWithTheLine) {
    BookNode root;
    const auto error = ReadSgfBook(GetParam().text, root);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, GetParam().line) << error->message;
    EXPECT_FALSE(error->message.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SgfBookReaderErrorTest,
                         testing::Values(BadSgf{"", 1}, BadSgf{"   \n", 2}, BadSgf{"(;B[pd]", 1},
                                         BadSgf{"(;B[pd]\n;W[qf]\n;B[dd])", 3},  // another corner
                                         BadSgf{"(;B[pd];W[])", 1}, BadSgf{"(;B[pd];W[tt])", 1},
                                         BadSgf{"(;AB[pd])", 1}, BadSgf{"(;SZ[13];B[pd])", 1},
                                         BadSgf{"(;B[pd]W[qf])", 1}, BadSgf{"(;B[pd][qd])", 1},
                                         BadSgf{"(;B)", 1}, BadSgf{"(;C[open\n", 2}, BadSgf{"(B[pd])", 1},
                                         BadSgf{"(;B[pd])x", 1}, BadSgf{"(;B[zz])", 1}));

TEST(SgfBookReaderTest, BoundsTheNestingOfVariations) {
    std::string deep;
    // These nodes carry no moves, so a limit on the moves in a line would not bound this nesting.
    for (int i = 0; i < kMaxLineLength + 2; ++i) deep += "(;C[]";
    deep += std::string(kMaxLineLength + 2, ')');
    BookNode root;
    EXPECT_TRUE(ReadSgfBook(deep, root));
    BookNode shallow;
    EXPECT_FALSE(ReadSgfBook("(;C[](;C[](;B[pd])))", shallow));
}

}  // namespace
}  // namespace igo::joseki
