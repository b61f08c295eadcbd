#include <gtest/gtest.h>

#include "Fixtures.h"
#include "search/Ladder.h"

namespace igo {
namespace {

using testing::FromRows;

// White (2,5) has two liberties, (2,4) and (3,5); black's atari at (2,4) starts a ladder that
// runs up and to the right to the edge.
const std::vector<std::string> kLadder = {
    ".........", ".........", ".........", ".........", ".........",
    ".XO......", "..XX.....", ".........", ".........",
};

Board WithBreaker(bool breaker) {
    Board b = FromRows(kLadder);
    if (breaker) b.Play(Board::At(6, 1), kWhite);
    return b;
}

TEST(Ladder, TheChaseWorksOnAnOpenBoardAndFailsAgainstABreaker) {
    EXPECT_TRUE(LadderCaptures(WithBreaker(false), Board::At(2, 5)));
    EXPECT_FALSE(LadderCaptures(WithBreaker(true), Board::At(2, 5)));
}

TEST(Ladder, AChainInAtariEscapesOnlyWhenTheLadderFails) {
    for (bool breaker : {false, true}) {
        Board b = WithBreaker(breaker);
        ASSERT_EQ(b.Play(Board::At(2, 4), kBlack), PlayResult::kOk);
        ASSERT_TRUE(b.InAtari(Board::At(2, 5)));
        EXPECT_EQ(EscapesAtari(b, Board::At(2, 5)), breaker);
    }
}

TEST(Ladder, ThreeLibertiesAfterExtendingOrACaptureMeanEscape) {
    // The wrong atari: after black (3,5) white extends to (2,4) with three liberties.
    Board b = FromRows(kLadder);
    ASSERT_EQ(b.Play(Board::At(3, 5), kBlack), PlayResult::kOk);
    EXPECT_TRUE(EscapesAtari(b, Board::At(2, 5)));
    // The chased stone may capture the black stone (1,5), which is in atari, instead.
    Board capture = FromRows({
        ".........",
        ".........",
        ".........",
        ".........",
        ".O.......",
        "OXO......",
        "..XX.....",
        ".........",
        ".........",
    });
    ASSERT_EQ(capture.Play(Board::At(2, 4), kBlack), PlayResult::kOk);
    ASSERT_TRUE(capture.InAtari(Board::At(2, 5)));
    ASSERT_TRUE(capture.InAtari(Board::At(1, 5)));
    EXPECT_TRUE(EscapesAtari(capture, Board::At(2, 5)));
}

}  // namespace
}  // namespace igo
