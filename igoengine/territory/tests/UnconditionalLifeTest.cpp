#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Diagram.h"
#include "territory/UnconditionalLife.h"

namespace igo {
namespace {

using Points = std::vector<std::pair<int, int>>;

void ExpectAll(const PointMask& mask, const Points& points, bool expected) {
    for (auto [x, y] : points) EXPECT_EQ(mask[Board::At(x, y)], expected) << x << "," << y;
}

TEST(UnconditionalLife, TwoSmallEyesLiveOneEyeDoesNot) {
    const Board b = testing::PositionOf({
        ".X.XO....",
        "XXXXO....",
        "OOOOO....",
        ".........",
        ".........",
        ".........",
        "OOOOO....",
        "XXXXO....",
        "..XXO....",
    });
    const UnconditionalLife black = FindUnconditionalLife(b, kBlack);
    ExpectAll(black.aliveStones, {{1, 0}, {3, 0}, {0, 1}, {3, 1}}, true);
    ExpectAll(black.safePoints, {{0, 0}, {2, 0}}, true);
    // A two-point eye is one region: one vital region is not enough.
    ExpectAll(black.aliveStones, {{0, 7}, {3, 8}}, false);
    ExpectAll(black.safePoints, {{0, 8}, {1, 8}, {5, 5}}, false);
    // White only encloses open space.
    EXPECT_TRUE(FindUnconditionalLife(b, kWhite).aliveStones.none());
}

TEST(UnconditionalLife, TwoChainsSharingTwoEyesLiveTogether) {
    // The corner stone and the bent chain each touch both one-point eyes.
    const Board b = testing::PositionOf({
        "X.X.O",
        ".XXOO",
        "XXO..",
        "OO...",
        ".....",
    });
    const UnconditionalLife black = FindUnconditionalLife(b, kBlack);
    ExpectAll(black.aliveStones, {{0, 0}, {2, 0}, {1, 1}, {2, 1}, {0, 2}, {1, 2}}, true);
    ExpectAll(black.safePoints, {{1, 0}, {0, 1}}, true);
    ExpectAll(black.safePoints, {{3, 0}, {4, 4}}, false);
}

TEST(UnconditionalLife, OpposingStoneInAVitalRegionCanNeverLive) {
    // Every empty point of the top-left region is a black liberty, so the white stone there
    // is inside black's safe points.
    const Board b = testing::PositionOf({
        "O.X.XO...",
        "XXXXXO...",
        "OOOOOO...",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
    });
    const UnconditionalLife black = FindUnconditionalLife(b, kBlack);
    ExpectAll(black.aliveStones, {{2, 0}, {4, 0}, {0, 1}}, true);
    ExpectAll(black.safePoints, {{0, 0}, {1, 0}, {3, 0}}, true);
}

TEST(UnconditionalLife, AnEyeSharedWithADoomedChainIsLostToo) {
    // The corner chain has two vital eyes, but the right one also borders the lone stone,
    // which has no second eye: once that stone falls, the corner chain has one eye left.
    const Board b = testing::PositionOf({
        ".X.X.....",
        "XXXO.....",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
    });
    EXPECT_TRUE(FindUnconditionalLife(b, kBlack).aliveStones.none());
    EXPECT_TRUE(FindUnconditionalLife(b, kBlack).safePoints.none());
}

}  // namespace
}  // namespace igo
