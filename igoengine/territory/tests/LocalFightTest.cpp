#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// White's only eye space, A9 A8 B8, with a black stone on its vital point A8.
const testing::Diagram kBentThree = {".OOX.....", "X.OX.....", "OOOX.....", "XXXX.....", ".........",
                                     ".........", ".........", ".........", "........."};

// Four chains in seki: black C9-E7 (liberties C9 and D7) around white A8-B9 (C9 and its eye
// A9), white A3-F9 (D5 and its eye A4) around both, and the black stone D6 (D7 and D5).
// White filling C9 puts A8-B9 in atari: black takes it at A9.
const testing::Diagram kSekiOfFourChains = {".O.XXOX..", "OOXXXOX..", "XXX.XOX..", "OOOXOOX..", "OOO.OOX..",
                                            ".OOOOOX..", "OOXXXXX..", "XXX......", "........."};

// White's corner group has two liberties, A9 and B7, both shared with the black stones A8 A7
// inside. Black B7 sacrifices three stones: white takes them at A9 and is left a bent three,
// whose vital point black takes.
const testing::Diagram kCornerBentThreeRace = {".OOOX....", "XOOOX....", "X.OOX....",
                                               "OOOOX....", "XXXXX....", ".........",
                                               ".........", ".........", "........."};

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
        // Neither can fill A9 or B8 at once, but white taking the black stones keeps one
        // eye: not seki.
        Fight{"StoneOnTheVitalPointOfABentThree", kBentThree, {0, 1}, {1, 0}, false},
        Fight{"SekiOfFourChains", kSekiOfFourChains, {3, 0}, {1, 0}, true},
        Fight{"LoneStoneInASekiOfFourChains", kSekiOfFourChains, {3, 3}, {5, 0}, true},
        // Neither can fill A9 or B7 at once, but black kills by a sacrifice: not seki.
        Fight{"CornerRaceWonBySacrifice", kCornerBentThreeRace, {0, 1}, {1, 0}, false},
        // Chains with room around them are not in a local fight.
        Fight{"OpenChains",
              {".........", ".........", ".........", "...XO....", ".........", ".........", ".........",
               ".........", "........."},
              {3, 3},
              {4, 3},
              false}),
    CaseName);

TEST(LocalFight, LoserIsCapturedMovingSecondAndCannotCaptureMovingFirst) {
    struct Case {
        std::string name;
        testing::Diagram diagram;
        std::pair<int, int> loser;
        std::pair<int, int> winner;
        bool loses;
    };
    const testing::Diagram seki = {"X.OX.....", "X.OX.....", "XXOX.....", "OOXX.....", ".OX......",
                                   ".OX......", "OOX......", ".OX......", ".OX......"};
    // Black to move only makes seki by filling D9; white to move captures.
    const testing::Diagram race = {"X.O.X....", "X.OXX....", "XXOX.....", "OOXX.....", ".OX......",
                                   ".OX......", "OOX......", ".OX......", ".OX......"};
    // White B9-D8 has two liberties, A9 and C9, each next to a black chain with two (A8: A9
    // and A7, D9: C9 and E9). Black C9 at once is taken at E9, so black connects E9 first.
    const testing::Diagram connectFirst = {".O.X.....", "XOOOXX...", ".XXXOXX..", "X.XOOX.X.", "XXO.OOX..",
                                           "OOOOXOOXX", ".OXXXO.OO", "OXXXO.O..", "...O.O..."};
    const std::vector<Case> cases = {
        {"connect before the atari, white", connectFirst, {1, 0}, {3, 0}, true},
        {"connect before the atari, black", connectFirst, {3, 0}, {1, 0}, false},
        {"group one eye short", kBentThree, {1, 0}, {0, 1}, true},
        {"stone on the vital point", kBentThree, {0, 1}, {1, 0}, false},
        {"seki, black", seki, {0, 0}, {2, 0}, false},
        {"seki, white", seki, {2, 0}, {0, 0}, false},
        {"race, black", race, {0, 0}, {2, 0}, true},
        {"race, white", race, {2, 0}, {0, 0}, false},
        {"seki of four chains, black", kSekiOfFourChains, {3, 0}, {5, 0}, false},
        {"seki of four chains, white", kSekiOfFourChains, {5, 0}, {3, 0}, false},
        {"corner race won by sacrifice, white", kCornerBentThreeRace, {1, 0}, {0, 1}, true},
        {"corner race won by sacrifice, black", kCornerBentThreeRace, {0, 1}, {1, 0}, false},
    };
    for (const Case& c : cases) {
        const Board position = testing::PositionOf(c.diagram);
        const Point loser = Board::At(c.loser.first, c.loser.second);
        const Point winner = Board::At(c.winner.first, c.winner.second);
        EXPECT_EQ(LosesLocalFight(position, loser, winner), c.loses) << c.name;
    }
}

}  // namespace
}  // namespace igo
