#include <gtest/gtest.h>

#include "search/TimeManager.h"

namespace igo {
namespace {

using std::chrono::milliseconds;

TEST(TimeManager, MovesThatFinishEarlyLetLaterOnesThinkLongerUpToTheStretch) {
    TimeManager t;
    EXPECT_EQ(t.Allow(1000, 2.0, kBlack, 0), milliseconds(1000));
    t.Spent(milliseconds(200));
    EXPECT_EQ(t.Allow(1000, 2.0, kBlack, 2), milliseconds(1800));
    t.Spent(milliseconds(1800));
    EXPECT_EQ(t.Allow(1000, 2.0, kBlack, 4), milliseconds(1000));  // the saving is used up
    t.Spent(milliseconds(100));
    t.Allow(1000, 2.0, kBlack, 6);
    t.Spent(milliseconds(100));
    EXPECT_EQ(t.Allow(1000, 2.0, kBlack, 8), milliseconds(2000));  // never more than the stretch
}

TEST(TimeManager, WithoutStretchEveryMoveGetsItsTime) {
    TimeManager t;
    t.Allow(400, 1.0, kWhite, 1);
    t.Spent(milliseconds(10));
    EXPECT_EQ(t.Allow(400, 1.0, kWhite, 3), milliseconds(400));
}

TEST(TimeManager, ANewGameOrTheOtherSideStartsANewAccount) {
    struct Case {
        Color colour;
        int moves;
        int millis;
    };
    for (const Case& next : {Case{kWhite, 2, 1000}, Case{kBlack, 5, 1000}, Case{kBlack, 0, 1000}, Case{kBlack, 2, 500}}) {
        TimeManager t;
        t.Allow(1000, 2.0, kBlack, 0);
        t.Spent(milliseconds(0));
        EXPECT_EQ(t.Allow(next.millis, 2.0, next.colour, next.moves), milliseconds(next.millis))
            << "colour " << int(next.colour) << " moves " << next.moves;
    }
}

}  // namespace
}  // namespace igo
