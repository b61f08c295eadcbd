#include <gtest/gtest.h>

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

}  // namespace
}  // namespace igo
