#include <gtest/gtest.h>

#include <string>

#include "Diagram.h"
#include "territory/CapturingRace.h"

namespace igo {
namespace {

// Black's chain on rows 5 and 6 races white's on rows 3 and 4: black's outside liberties are
// the empty points of row 6 under white's wall, white's those of row 3 over black's wall,
// and an empty point of row 5 next to white's row 4 is shared. Either chain is one chain.
struct Race {
    std::string name;
    std::string row6;
    std::string row5;
    std::string row3;
    RaceOutcome blackAgainstWhite;
};

testing::Diagram DiagramOf(const Race& r) {
    return {".........", ".........", "OOOOOOOOO", r.row6,     r.row5,
            "OOOOOOOOO", r.row3,      "XXXXXXXXX", "........."};
}

RaceOutcome Reversed(RaceOutcome o) {
    if (o == RaceOutcome::kFirstCaptures) return RaceOutcome::kSecondCaptures;
    if (o == RaceOutcome::kSecondCaptures) return RaceOutcome::kFirstCaptures;
    return o;
}

class Races : public ::testing::TestWithParam<Race> {};

TEST_P(Races, CountedFromEitherSide) {
    const Race& r = GetParam();
    const Board position = testing::PositionOf(DiagramOf(r));
    const Point black = Board::At(0, 4);
    const Point white = Board::At(0, 5);
    EXPECT_EQ(ReadRace(position, black, white), r.blackAgainstWhite);
    EXPECT_EQ(ReadRace(position, white, black), Reversed(r.blackAgainstWhite));
}

std::string CaseName(const ::testing::TestParamInfo<Race>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    CapturingRace, Races,
    ::testing::Values(
        // Eight liberties against four: black captures even moving second.
        Race{"LongRaceWonMovingSecond", "X........", "XXXXXXXXX", "OOOOO....", RaceOutcome::kFirstCaptures},
        // Five against two.
        Race{"MoreLibertiesWin", "XX..X...X", "XXXXXXXXX", "OO.OOO.OO", RaceOutcome::kFirstCaptures},
        // Three against four: white captures even moving second.
        Race{"FewerLibertiesLose", "XXX...XXX", "XXXXXXXXX", "OO....OOO", RaceOutcome::kSecondCaptures},
        // Three each and nothing shared: whoever fills first wins.
        Race{"EqualLibertiesGoToTheMover", "XX...XXXX", "XXXXXXXXX", "OO...OOOO",
             RaceOutcome::kMoverCaptures},
        // Only two shared liberties: whoever fills one is captured.
        Race{"SharedLibertiesOnlyAreSeki", "XXXXXXXXX", "XXXX.X.XX", "OOOOOOOOO", RaceOutcome::kSeki},
        // Three outside and one shared (J5) against one outside: the shared one is black's to
        // fill last, white filling it is in atari.
        Race{"SharedLibertyFilledLast", "XX...XXXX", "XXXXXXXX.", "OO.OOOOOO", RaceOutcome::kFirstCaptures},
        // One outside and two shared against one outside: neither can fill a shared one in
        // time, so the outside liberties decide nothing.
        Race{"TwoSharedMakeSeki", "XX.XXXXXX", "XXXX.X.XX", "OO.OOOOOO", RaceOutcome::kSeki}),
    CaseName);

// Liberties that are not one move each leave the race unread.
TEST(CapturingRace, ConnectionOrApproachLeavesTheRaceUnread) {
    // D6 joins black's chain to the black stone D7 in white's wall.
    testing::Diagram connects = {".........", ".........", "OOOXOOOOO", "XX.....XX", "XXXXXXXXX",
                                 "OOOOOOOOO", "OOO.OOOOO", "XXXXXXXXX", "........."};
    // White's liberties A3 and B3 lie in a corridor black cannot fill without being in atari.
    testing::Diagram corridor = {".........", ".........", "OOOOOOOOO", "X........", "XXXXXXXXX",
                                 "OOOOOOOOO", "..OOOOOOO", "XXXXXXXXX", "........."};
    corridor[7] = "OOXXXXXXX";
    for (const testing::Diagram& d : {connects, corridor}) {
        const Board position = testing::PositionOf(d);
        EXPECT_EQ(ReadRace(position, Board::At(0, 4), Board::At(2, 5)), RaceOutcome::kUnread);
    }
}

}  // namespace
}  // namespace igo
