#include <gtest/gtest.h>

#include "search/Nakade.h"
#include "search/Tactics.h"
#include "Fixtures.h"

namespace igo {
namespace {

using testing::FromRows;

TEST(Tactics, LibertiesAfterCountsMergedChainsAndCaptures) {
    const Board b = FromRows({
        ".X.......",
        "XO.......",
        ".X.......",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
    });
    // Black at (2,1) captures the white stone: the captured point is a liberty.
    EXPECT_EQ(LibertiesAfter(b, Board::At(2, 1), kBlack, 8), 4);
    // White at (0,0) would have no liberty and capture nothing.
    EXPECT_EQ(LibertiesAfter(b, Board::At(0, 0), kWhite, 8), 0);
    // White at (2,1) joins the stone at (1,1): liberties (3,1), (2,0), (2,2).
    EXPECT_EQ(LibertiesAfter(b, Board::At(2, 1), kWhite, 8), 3);
    EXPECT_EQ(ChainSizeAfter(b, Board::At(2, 1), kWhite), 2);
}

TEST(Tactics, SelfAtariCountsTheStonesItWouldLose) {
    const Board b = FromRows({
        ".OX......",
        "OX.......",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
    });
    // White (0,0) joins both white stones into a chain of three with (0,2) as its only liberty.
    EXPECT_TRUE(IsSelfAtari(b, Board::At(0, 0), kWhite, 2));
    EXPECT_TRUE(IsSelfAtari(b, Board::At(0, 0), kWhite, 3));
    EXPECT_FALSE(IsSelfAtari(b, Board::At(0, 0), kWhite, 4));
    EXPECT_FALSE(IsSelfAtari(b, Board::At(0, 2), kWhite, 1));
}

TEST(Tactics, AtariRepliesCaptureTheLastMoveOrSaveTheChainItAttacks) {
    // White just played (3,0): the black stone (2,0) is in atari, and so is the white stone.
    const Board b = FromRows({
        ".OXOX....",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".......O.",
        ".........",
    });
    ReplyList replies;
    AtariReplies(b, Board::At(3, 0), kBlack, replies);
    ASSERT_EQ(replies.Count(), 2);
    const bool captureFirst = replies[0] == Board::At(3, 1);
    EXPECT_EQ(replies[captureFirst ? 0 : 1], Board::At(3, 1));
    EXPECT_EQ(replies[captureFirst ? 1 : 0], Board::At(2, 1));
    // Nothing to answer after a quiet move far away.
    ReplyList none;
    AtariReplies(b, Board::At(7, 7), kBlack, none);
    EXPECT_TRUE(none.Empty());
}

bool Contains(const ReplyList& list, Point p) {
    for (int i = 0; i < list.Count(); ++i)
        if (list[i] == p) return true;
    return false;
}

TEST(Tactics, LowLibertyRepliesExtendAnOwnChainAndChaseTheLastMove) {
    // White just played (2,1) next to the black pair, leaving it two liberties, (0,1) and (1,2).
    const Board b = FromRows({
        "OXO......",
        ".XO......",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
    });
    ReplyList replies;
    LowLibertyReplies(b, Board::At(2, 1), kBlack, replies);
    // (1,2) takes the pair to four liberties, (0,1) to three by capturing the corner stone.
    EXPECT_TRUE(Contains(replies, Board::At(1, 2)));
    EXPECT_TRUE(Contains(replies, Board::At(0, 1)));
    // The white chain of two has three liberties: nothing to chase.
    EXPECT_EQ(replies.Count(), 2);

    // A lone white stone on the edge with two liberties: the atari from the open side drives
    // it along the edge where it reaches two liberties only.
    const Board edge = FromRows({
        "...O.....",
        "...X.....",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
    });
    ReplyList chase;
    LowLibertyReplies(edge, Board::At(3, 0), kBlack, chase);
    EXPECT_TRUE(Contains(chase, Board::At(2, 0)));
    EXPECT_TRUE(Contains(chase, Board::At(4, 0)));
}

struct NakadeCase {
    const char* name;
    std::vector<std::string> rows;
    Point last;
    Point vital;  // kPass: none
};

class NakadeTest : public ::testing::TestWithParam<NakadeCase> {};

TEST_P(NakadeTest, FindsTheMiddleOfAWalledThreePointSpace) {
    const NakadeCase& c = GetParam();
    const Board b = FromRows(c.rows);
    for (Color toMove : {kBlack, kWhite}) {
        EXPECT_EQ(NakadeVitalPoint(b, c.last, toMove), c.vital) << c.name << " colour " << int(toMove);
    }
}

const std::vector<std::string> kWalledRows = {
    "...XO....",
    "XXXXO....",
    "OOOOO....",
    ".........",
    ".........",
    ".........",
    ".........",
    ".........",
    ".........",
};

INSTANTIATE_TEST_SUITE_P(Spaces, NakadeTest,
    ::testing::Values(
        // Straight three in the corner behind a black wall.
        NakadeCase{"straight", kWalledRows, Board::At(3, 0), Board::At(1, 0)},
        // The same space touching a white stone too is not walled in.
        NakadeCase{"two colours", {"...O.....", "XXXX.....", ".........", ".........", ".........",
                                   ".........", ".........", ".........", "........."},
                   Board::At(3, 0), kPass},
        // Bent three: the corner point is the middle.
        NakadeCase{"bent", {"..X......", ".XX......", "XX.......", ".........", ".........",
                            ".........", ".........", ".........", "........."},
                   Board::At(2, 0), Board::At(0, 0)},
        // Four empty points are no three-point space.
        NakadeCase{"four", {"....X....", "XXXXX....", ".........", ".........", ".........",
                            ".........", ".........", ".........", "........."},
                   Board::At(4, 0), kPass},
        // The last move touches the middle point itself.
        NakadeCase{"next to the middle", {"...X.....", "XXXX.....", ".........", ".........", ".........",
                                          ".........", ".........", ".........", "........."},
                   Board::At(1, 1), Board::At(1, 0)},
        // Two points only.
        NakadeCase{"two", {"..X......", "XXX......", ".........", ".........", ".........",
                           ".........", ".........", ".........", "........."},
                   Board::At(2, 0), kPass},
        // Three in a row with a fourth point on the middle: a T of four.
        NakadeCase{"T of four", {"...X.....", "X.XX.....", ".X.......", ".........", ".........",
                                 ".........", ".........", ".........", "........."},
                   Board::At(3, 0), kPass}),
    [](const ::testing::TestParamInfo<NakadeCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name) ch = ch == ' ' ? '_' : ch;
        return name;
    });

}  // namespace
}  // namespace igo
