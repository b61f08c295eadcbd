#include <gtest/gtest.h>

#include "Fixtures.h"
#include "search/Ownership.h"
#include "search/Playout.h"
#include "search/Settlement.h"
#include "search/Shape3x3.h"

namespace igo {
namespace {

using testing::FromRows;

// Two living groups, black with two single-point eyes, white with three; nothing else is open.
const std::vector<std::string> kTwoEyes = {
    ".XXXXOOO.", "XXXXXOOOO", "XXXXXOOOO", "XXXXXOOOO", "X.XXXOO.O",
    "XXXXXOOOO", "XXXXXOOOO", "XXXXXOOOO", "XXXXOOOO.",
};

TEST(Playout, FromEmptyBoardEndsByTwoPassesWithEveryPointOwned) {
    for (int size : {9, 13, 19}) {
        Rng rng{uint64_t(size)};
        for (int i = 0; i < 20; ++i) {
            Board b(size);
            const PlayoutResult r = RunPlayout(b, kBlack, kPass, rng);
            EXPECT_TRUE(r.endedByPasses);
            EXPECT_GT(r.moves, size * size / 2);
            int owned = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) owned += FinalOwner(b, Board::At(x, y)) != kEmpty;
            // Only seki points stay neutral; from an empty board there are hardly any.
            EXPECT_GE(owned, size * size * 9 / 10);
        }
    }
}

TEST(Playout, NeverFillsAnOwnEyeOfALivingGroup) {
    Rng rng(7);
    for (int i = 0; i < 200; ++i) {
        Board b = FromRows(kTwoEyes);
        RunPlayout(b, i % 2 ? kBlack : kWhite, kPass, rng);
        EXPECT_EQ(b[Board::At(0, 0)], kEmpty);
        EXPECT_EQ(b[Board::At(1, 4)], kEmpty);
        EXPECT_EQ(b[Board::At(8, 0)], kEmpty);
        EXPECT_EQ(b[Board::At(7, 4)], kEmpty);
        EXPECT_EQ(b.StoneCount(kBlack) + b.StoneCount(kWhite), 76);
    }
}

TEST(Playout, RecordsWhoPlayedEachPointFirstAndTheMoveBalance) {
    Board b(9);
    Rng rng(3);
    FirstPlays first;
    first.Clear();
    const PlayoutResult r = RunPlayout(b, kBlack, kPass, rng, {}, &first);
    int noted = 0;
    for (int p = 0; p < kArea; ++p) noted += first.color[p] != kEmpty;
    EXPECT_GE(noted, b.StoneCount(kBlack) + b.StoneCount(kWhite));
    const int placed =
        (b.StoneCount(kBlack) + b.CapturedStones(kBlack)) - (b.StoneCount(kWhite) + b.CapturedStones(kWhite));
    EXPECT_EQ(r.blackMinusWhiteMoves, placed);
}

TEST(Playout, AreaScoreCountsStonesAndSurroundedPoints) {
    Board b = FromRows(kTwoEyes);
    // Black: 42 stones and 2 eyes; white: 34 stones and 3 eyes.
    EXPECT_EQ(FinalOwner(b, Board::At(0, 0)), kBlack);
    EXPECT_EQ(FinalOwner(b, Board::At(8, 8)), kWhite);
    EXPECT_EQ(AreaScore(b), 44 - 37);
}

TEST(Settlement, AreaNowRemovesStonesThatDieInThePlayouts) {
    // A lone white stone inside black's two-line area; white has two areas of two lines.
    const std::vector<std::string> rows = {
        "..XO..O..", "..XO..O..", "..XO..O..", ".OXO..O..", "..XO..O..",
        "..XO..O..", "..XO..O..", "..XO..O..", "..XO..O..",
    };
    const Board b = FromRows(rows);
    Ownership ownership;
    Rng rng(5);
    for (int i = 0; i < 100; ++i) {
        Board copy = b;
        RunPlayout(copy, kBlack, kPass, rng);
        ownership.Add(copy);
    }
    EXPECT_GT(ownership.Black(Board::At(1, 3)), 0.5);
    EXPECT_LT(ownership.Black(Board::At(7, 7)), -0.5);
    // Black: 9 stones and 18 points (the dead stone's point included); white: 18 stones, 36 points.
    EXPECT_EQ(AreaNow(b, ownership), 27 - 54);
}

TEST(Settlement, OwesACaptureOnlyInARaceNotForDeadStones) {
    struct Case {
        std::vector<std::string> rows;
        Color toMove;
        Point expected;
    };
    const std::vector<std::string> race = {"O.XO.", "XXXO.", "OOOO.", ".....", "....."};
    const std::vector<std::string> snapback = {"X.X..", "OOX..", "XX...", ".....", "....."};
    const Case cases[] = {
        // A white stone in atari inside a black corner with liberties to spare: dead, no race.
        {{"O.X..", "XX...", ".....", ".....", "....."}, kBlack, kPass},
        // Both chains in atari at (1,0): white takes five, black would take one and lose five.
        {race, kBlack, kPass},
        {race, kWhite, Board::At(1, 0)},
        // Black's two-liberty stone next to a white chain of three in atari.
        {{"XO.O.", "XOOX.", "XXX..", ".....", "....."}, kBlack, Board::At(2, 0)},
        // White taking the corner stone at (1,0) is snapped back at (0,0); black takes two.
        {snapback, kWhite, kPass},
        {snapback, kBlack, Board::At(1, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OwedCapture(FromRows(c.rows), c.toMove), c.expected)
            << c.rows[0] << " colour " << int(c.toMove);
    }
}

TEST(Shape3x3, HaneMatchesInEveryOrientationAndForBothColours) {
    // Black to move at the centre of "XOX / ... / ...": an enclosing hane.
    const Board b = FromRows({".....", ".XOX.", ".....", ".....", "....."});
    EXPECT_TRUE(IsGoodShape(NeighbourhoodCode(b, Board::At(2, 2)), kBlack));
    EXPECT_FALSE(IsGoodShape(NeighbourhoodCode(b, Board::At(2, 2)), kWhite));
    const Board turned = FromRows({".....", "..X..", "..O..", "..X..", "....."});
    EXPECT_TRUE(IsGoodShape(NeighbourhoodCode(turned, Board::At(1, 2)), kBlack));
    EXPECT_TRUE(IsGoodShape(NeighbourhoodCode(turned, Board::At(3, 2)), kBlack));
    const Board swapped = FromRows({".....", ".OXO.", ".....", ".....", "....."});
    EXPECT_TRUE(IsGoodShape(NeighbourhoodCode(swapped, Board::At(2, 2)), kWhite));
    const Board empty(9);
    EXPECT_FALSE(IsGoodShape(NeighbourhoodCode(empty, Board::At(4, 4)), kBlack));
}

}  // namespace
}  // namespace igo
