#include <gtest/gtest.h>

#include <string>

#include "Diagram.h"
#include "territory/LocalFight.h"

namespace igo {
namespace {

struct Fight {
    std::string name;
    testing::Diagram diagram;
    std::pair<int, int> first;  // a stone of each chain, x and y from the top left
    std::pair<int, int> second;
    bool seki;
};

class LocalFights : public ::testing::TestWithParam<Fight> {};

TEST_P(LocalFights, SekiOrNot) {
    const Fight& f = GetParam();
    const Board position = testing::PositionOf(f.diagram);
    const Point first = Board::At(f.first.first, f.first.second);
    const Point second = Board::At(f.second.first, f.second.second);
    EXPECT_EQ(LiveInSeki(position, first, second), f.seki);
    EXPECT_EQ(LiveInSeki(position, second, first), f.seki) << "the order of the chains matters";
}

std::string CaseName(const ::testing::TestParamInfo<Fight>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    LocalFight, LocalFights,
    ::testing::Values(
        // Two shared liberties and no eye on either side.
        Fight{"SekiWithoutEyes",
              {"X.OX.....", "X.OX.....", "XXOX.....", "OOXX.....", ".OX......", ".OX......", "OOX......",
               ".OX......", ".OX......"},
              {0, 0},
              {2, 0},
              true},
        // A two-point eye each and the shared liberty A6.
        Fight{"SekiWithTwoPointEyes",
              {"..XOOOOOX", "XXXXOXXOX", "XOXOOOXXX", ".OO..OOX.", "OOOOOOX..", "OXXOXX.X.", "XX.X..X..",
               ".........", "........."},
              {2, 0},
              {3, 0},
              true},
        // The corner chain G1-H2 and the white chain share G2; white J2 makes a third.
        Fight{"SekiOfThreeChainsInTheCorner",
              {".........", ".........", "..X.XXX.X", "....XOXXO", "..XXOOXOO", "..X.XOXOO", "..X.XOOO.",
               "..XXOO.XO", "..XOOOXX."},
              {7, 7},
              {5, 3},
              true},
        // Two chains with eyes of their own that share the dame C3 live apart: not seki.
        Fight{"EyedChainsSharingADame", {".XXO.", "XXXOO", ".X.O.", "XXOOO", ".XOO."}, {1, 0}, {3, 0}, false},
        // White has two liberties outside that black must fill first: black loses the race
        // even with the first move, which is no seki.
        Fight{"RaceLostWithTheMove",
              {"X.O.X....", "X.O.X....", "XXOXX....", "OOXX.....", ".OX......", ".OX......", "OOX......",
               ".OX......", ".OX......"},
              {0, 0},
              {2, 0},
              false},
        // One liberty outside: white to move captures, black to move makes seki. Not seki yet.
        Fight{"RaceDecidedByTheMove",
              {"X.O.X....", "X.OXX....", "XXOX.....", "OOXX.....", ".OX......", ".OX......", "OOX......",
               ".OX......", ".OX......"},
              {0, 0},
              {2, 0},
              false},
        // Chains with room around them are not in a local fight.
        Fight{"OpenChains",
              {".........", ".........", ".........", "...XO....", ".........", ".........", ".........",
               ".........", "........."},
              {3, 3},
              {4, 3},
              false}),
    CaseName);

}  // namespace
}  // namespace igo
