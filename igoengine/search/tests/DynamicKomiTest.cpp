#include <gtest/gtest.h>

#include "search/DynamicKomi.h"

namespace igo {
namespace {

constexpr int k19 = 19 * 19;

// One search for `colour` at `moves` on 19 lines (unless `points` says otherwise), then its
// outcome; returns the shift that search used.
double SearchAt(DynamicKomi& komi, Color colour, int moves, double winRate, double margin,
                double emptyShare = 1.0, int visits = 500, int points = k19) {
    const double shift = komi.ShiftFor(colour, moves, emptyShare, points);
    komi.Update(winRate, margin, visits);
    return shift;
}

TEST(DynamicKomi, TheSideFarAheadGivesPointsAndTheSideFarBehindTakesThem) {
    DynamicKomi ahead;
    EXPECT_EQ(SearchAt(ahead, kWhite, 1, 0.95, 40), 0);
    EXPECT_EQ(SearchAt(ahead, kWhite, 3, 0.9, 20), 20);
    EXPECT_EQ(SearchAt(ahead, kWhite, 5, 0.6, 5), 30);

    DynamicKomi behind;
    EXPECT_EQ(SearchAt(behind, kWhite, 1, 0.05, -60), 0);
    EXPECT_EQ(SearchAt(behind, kWhite, 3, 0.5, -2), -30);
}

// A side that granted itself half its expected loss after every search went on as if the game
// were even while it lost the whole board: it takes a tenth of the board at most.
TEST(DynamicKomi, TheSideBehindTakesATenthOfTheBoardAtMost) {
    DynamicKomi komi;
    SearchAt(komi, kWhite, 1, 0.05, -10, 1.0, 500, 81);
    EXPECT_DOUBLE_EQ(SearchAt(komi, kWhite, 3, 0.05, -20, 1.0, 500, 81), -5);
    EXPECT_DOUBLE_EQ(komi.ShiftFor(kWhite, 5, 1.0, 81), -8.1);
    EXPECT_DOUBLE_EQ(komi.Add(-10), 0);
    EXPECT_DOUBLE_EQ(komi.Add(4), 4);
    EXPECT_DOUBLE_EQ(komi.Add(-10), -4);
}

// A side that was ahead may give back what it gave and take up to the same bound.
TEST(DynamicKomi, TheSideThatWasAheadTakesBackWhatItGaveAndNoMoreThanTheBound) {
    DynamicKomi komi;
    SearchAt(komi, kBlack, 0, 0.95, 40, 1.0, 500, 81);
    EXPECT_DOUBLE_EQ(komi.ShiftFor(kBlack, 2, 1.0, 81), 20);
    EXPECT_DOUBLE_EQ(komi.Add(-40), -28.1);
    EXPECT_DOUBLE_EQ(komi.ShiftFor(kBlack, 4, 1.0, 81), -8.1);
}

TEST(DynamicKomi, BacksOffOnceTheGameTurnsEven) {
    DynamicKomi komi;
    SearchAt(komi, kBlack, 0, 0.9, 20);
    EXPECT_EQ(SearchAt(komi, kBlack, 2, 0.4, -1), 10);
    EXPECT_EQ(SearchAt(komi, kBlack, 4, 0.5, 0), 5);
}

// A low level's search puts a few playouts through its move: all of them won says little.
TEST(DynamicKomi, AMoveOfFewPlayoutsLeavesTheShiftAsItIs) {
    DynamicKomi komi;
    SearchAt(komi, kWhite, 1, 1.0, 35, 1.0, DynamicKomi::kEvidence - 1);
    EXPECT_EQ(SearchAt(komi, kWhite, 3, 0.9, 20, 1.0, DynamicKomi::kEvidence), 0);
    EXPECT_EQ(SearchAt(komi, kWhite, 5, 0.4, -1, 1.0, DynamicKomi::kEvidence - 1), 10);
    EXPECT_EQ(komi.ShiftFor(kWhite, 7, 1.0, k19), 10);  // nor does a few playouts' even game back it off
}

TEST(DynamicKomi, StartsAgainWhenTheSearchDoesNotFollowTheLastOne) {
    struct Case {
        Color colour;
        int moves;
    };
    for (const Case& next : {Case{kBlack, 2}, Case{kWhite, 4}, Case{kWhite, 0}, Case{kWhite, 3}}) {
        DynamicKomi komi;
        SearchAt(komi, kWhite, 0, 0.95, 30);
        EXPECT_EQ(komi.ShiftFor(next.colour, next.moves, 1.0, k19),
                  next.colour == kWhite && next.moves == 2 ? 15 : 0)
            << "colour " << int(next.colour) << " moves " << next.moves;
    }
}

TEST(DynamicKomi, FadesAsTheBoardFills) {
    DynamicKomi komi;
    SearchAt(komi, kBlack, 10, 0.95, 40);
    EXPECT_DOUBLE_EQ(SearchAt(komi, kBlack, 12, 0.7, 10, 0.25), 10);
    EXPECT_DOUBLE_EQ(SearchAt(komi, kBlack, 14, 0.7, 10, 0.0), 0);
}

}  // namespace
}  // namespace igo
