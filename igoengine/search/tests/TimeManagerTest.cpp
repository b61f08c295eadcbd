/*
 * Checks the time allowance as a running account: each Allow is followed by a Spent with the time
 * really used, and the difference carries over to the next Allow. The expected values combine that
 * balance with the share of empty points and a cap of stretch times the time per move. Move counts
 * rise by two between calls, since the other side moves in between.
 */
#include <gtest/gtest.h>

#include "search/TimeManager.h"

namespace igo {
namespace {

using std::chrono::milliseconds;

constexpr double kHalfFull = 0.5;  // the phase that gets exactly the time per move

TEST(TimeManager, MovesThatFinishEarlyLetLaterOnesThinkLongerUpToTheStretch) {
    TimeManager t;
    EXPECT_EQ(t.Allow(1000, 2.0, kBlack, 0, kHalfFull), milliseconds(1000));
    t.Spent(milliseconds(200));
    EXPECT_EQ(t.Allow(1000, 2.0, kBlack, 2, kHalfFull), milliseconds(1800));
    t.Spent(milliseconds(1800));
    EXPECT_EQ(t.Allow(1000, 2.0, kBlack, 4, kHalfFull), milliseconds(1000));  // the saving is used up
    t.Spent(milliseconds(100));
    t.Allow(1000, 2.0, kBlack, 6, kHalfFull);
    t.Spent(milliseconds(100));
    // Two moves of 100 ms saved 900 each, so 1000 + 1800 would be 2800 without the cap of 2.0 *
    // 1000.
    EXPECT_EQ(t.Allow(1000, 2.0, kBlack, 8, kHalfFull), milliseconds(2000));  // never more than the stretch
}

TEST(TimeManager, TheOpeningThinksLongerThanTheEndgame) {
    struct Case {
        double emptyShare;
        int millis;
    };
    // The first three lie on a line, 1000 + 800 * (share - 0.5); at 0.1 it would give 680, so 800
    // is a floor.
    for (const Case& c : {Case{1.0, 1400}, Case{0.75, 1200}, Case{0.5, 1000}, Case{0.1, 800}}) {
        TimeManager t;
        EXPECT_EQ(t.Allow(1000, 2.0, kBlack, 0, c.emptyShare), milliseconds(c.millis))
            << "empty " << c.emptyShare;
    }
}

TEST(TimeManager, TheOpeningBorrowsAtMostEightMovesOfTime) {
    TimeManager t;
    int moves = 0;
    long long spent = 0;
    while (t.Allow(1000, 2.0, kBlack, 2 * moves, 1.0) > milliseconds(1000)) {
        t.Spent(milliseconds(1400));
        spent += 1400;
        ++moves;
        ASSERT_LT(moves, 100);
    }
    EXPECT_EQ(moves, 20);  // 20 moves of 400 ms borrowed each: eight moves' time
    EXPECT_EQ(spent - 1000LL * moves, 8000);
    // Closes the Allow that ended the loop, made at count 40, hence the + 2 below.
    t.Spent(milliseconds(0));  // a quick move repays part of it and borrowing resumes
    EXPECT_EQ(t.Allow(1000, 2.0, kBlack, 2 * moves + 2, 1.0), milliseconds(1400));
}

TEST(TimeManager, WithoutStretchEveryMoveGetsItsTime) {
    TimeManager t;
    EXPECT_EQ(t.Allow(400, 1.0, kWhite, 1, 1.0), milliseconds(400));
    t.Spent(milliseconds(10));
    EXPECT_EQ(t.Allow(400, 1.0, kWhite, 3, 0.1), milliseconds(400));
}

TEST(TimeManager, ANewGameOrTheOtherSideStartsANewAccount) {
    struct Case {
        Color colour;
        int moves;
        int millis;
    };
    // Each case breaks one condition for carrying on: colour, a count two higher (twice), time per
    // move. The saved 1000 ms would otherwise double the allowance.
    for (const Case& next :
         {Case{kWhite, 2, 1000}, Case{kBlack, 5, 1000}, Case{kBlack, 0, 1000}, Case{kBlack, 2, 500}}) {
        TimeManager t;
        t.Allow(1000, 2.0, kBlack, 0, kHalfFull);
        t.Spent(milliseconds(0));
        EXPECT_EQ(t.Allow(next.millis, 2.0, next.colour, next.moves, kHalfFull), milliseconds(next.millis))
            << "colour " << int(next.colour) << " moves " << next.moves;
    }
}

}  // namespace
}  // namespace igo
