// The Japanese count from the territory board handed over: empty points owned, two for each
// dead stone (prisoner and point), prisoners taken in play, nothing for seki and dame, komi to
// White, margin in tenths and positive when White wins.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "EngineHarness.h"

namespace igo::test {
namespace {

using Diagram = std::vector<std::string>;

// Territory diagram: 'b' Black owns the point, 'w' White owns it, '.' nobody.
Board361 ParseArea(const Diagram& rows) {
    Board361 area{};
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            area[x + 19 * y] = rows[y][x] == 'b'   ? IGO_SS_BLACK
                               : rows[y][x] == 'w' ? IGO_SS_WHITE
                                                   : IGO_SS_EMPTY;
    return area;
}

struct Count {
    int32_t black;
    int32_t white;
    int32_t margin;
    bool operator==(const Count&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Count& c) {
    return os << "B " << c.black << " W " << c.white << " margin " << c.margin;
}

Count CountWith(EngineHarness& e, const Board361& area) {
    SS_SetViewAreaBoard(e.Handle(), area.data());
    Count c{};
    c.margin = SS_CalcResult(e.Handle(), &c.black, &c.white);
    return c;
}

void StartFrom(EngineHarness& e, const Diagram& position, int komi) {
    e.NewGame({.size = int(position.size()), .komi = komi});
    const Board361 start = ParseBoard(position);
    SS_SetIniBoard(e.Handle(), start.data());
}

struct CountCase {
    const char* name;
    Diagram position;
    Diagram area;
    int komi;
    Count expected;
};

class JapaneseCount : public testing::TestWithParam<CountCase> {};

TEST_P(JapaneseCount, CountsTheTerritoryHandedOver) {
    const CountCase& c = GetParam();
    EngineHarness e;
    StartFrom(e, c.position, c.komi);
    EXPECT_EQ(CountWith(e, ParseArea(c.area)), c.expected);
}

const Diagram kWalls = {"..XO.", ".OXO.", "..XO.", "..XO.", "..XO."};

INSTANTIATE_TEST_SUITE_P(
    Engine, JapaneseCount,
    testing::Values(
        // Black: 9 empty points + the dead white stone (2) = 11; White: 5.
        CountCase{"DeadStoneIsPrisonerAndPoint",
                  kWalls,
                  {"bb..w", "bb..w", "bb..w", "bb..w", "bb..w"},
                  0,
                  {11, 5, -60}},
        // Living stones on their own colour's points add nothing, whichever way they are marked.
        CountCase{"LivingStonesMarkedAsTheirOwn",
                  kWalls,
                  {"bbbww", "bbbww", "bbbww", "bbbww", "bbbww"},
                  0,
                  {11, 5, -60}},
        CountCase{"KomiGoesToWhite", kWalls, {"bb..w", "bb..w", "bb..w", "bb..w", "bb..w"}, 65, {11, 5, 5}},
        CountCase{"HalfPointWin", {"X.O", "X.O", "X.O"}, {"b.w", "b.w", "b.w"}, 5, {0, 0, 5}},
        CountCase{"DrawWithoutKomi", {"X.O", "X.O", "X.O"}, {"...", "...", "..."}, 0, {0, 0, 0}},
        // Dame, and a stone the territory leaves to nobody (seki), count for nobody.
        CountCase{
            "DameCountsForNobody", kWalls, {"bb..w", "bb..w", "bb..w", "bb..w", "....w"}, 0, {9, 5, -40}},
        CountCase{
            "StoneInSekiIsNoPrisoner", kWalls, {"bb..w", "b...w", "bb..w", "bb..w", "bb..w"}, 0, {9, 5, -40}},
        // A seki in the top right: the black chain and the white chain inside it share the
        // liberty G5; White can take G7 at F7 whenever it likes and is left with an eye in
        // seki. The stone is White's prisoner, its point nobody's: White 14 + 1.
        CountCase{"DeadStoneInTheEyeOfASekiIsOnlyAPrisoner",
                  {"OX.XO.X", "OXXXOOO", "OOOXXX.", "OOOOOXX", "OOOOOOO", ".......", "......."},
                  {"......w", ".......", ".......", ".......", ".......", "wwwwwww", "wwwwwww"},
                  0,
                  {0, 15, 150}},
        // The player's correction: one more white stone marked dead is two more for Black.
        CountCase{
            "CorrectedDeadStone", kWalls, {"bb..w", "bb..w", "bb..w", "bb..w", "bb.bw"}, 0, {13, 5, -80}},
        CountCase{"WhiteStonesMarkedDead",
                  kWalls,
                  {"bb.bw", "bb.bw", "bb.bw", "bb.bw", "bb.bb"},
                  0,
                  {22, 4, -180}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JapaneseCount, PrisonersTakenInPlayCount) {
    EngineHarness e;
    StartFrom(e, {".....", "..X..", ".XO..", "..X..", "....."}, 0);
    ASSERT_GE(e.Play(3, 2), 0);  // takes the white stone
    const Board361 allBlack = ParseArea({"bbbbb", "bbbbb", "bbbbb", "bbbbb", "bbbbb"});
    // 21 empty points + 1 prisoner.
    EXPECT_EQ(CountWith(e, allBlack), (Count{22, 0, -220}));
    // At the start the stone is still on the board: dead, it scores two as well, and the
    // point Black later filled is still territory.
    SS_Replay(e.Handle(), 0);
    EXPECT_EQ(CountWith(e, allBlack), (Count{23, 0, -230}));
}

TEST(JapaneseCount, OnlyCapturesUpToTheCurrentPositionCount) {
    EngineHarness e;
    StartFrom(e, {".....", "..X..", ".XO..", "..X..", "....."}, 0);
    ASSERT_GE(e.Pass(), 0);
    ASSERT_GE(e.Pass(), 0);
    ASSERT_GE(e.Play(3, 2), 0);
    const Board361 nobody{};
    EXPECT_EQ(CountWith(e, nobody), (Count{1, 0, -10}));
    SS_Replay(e.Handle(), 2);
    EXPECT_EQ(CountWith(e, nobody), (Count{0, 0, 0}));
}

TEST(JapaneseCount, OwnerCodesOtherThanTheColoursCountForNobody) {
    EngineHarness e;
    StartFrom(e, {"...", "...", "..."}, 0);
    Board361 area{};
    area.fill(7);
    EXPECT_EQ(CountWith(e, area), (Count{0, 0, 0}));
}

TEST(JapaneseCount, ANewGameForgetsTheLastTerritory) {
    EngineHarness e;
    StartFrom(e, {"...", "...", "..."}, 0);
    CountWith(e, ParseArea({"bbb", "bbb", "bbb"}));
    e.NewGame({.size = 3, .komi = 0});
    Count c{};
    c.margin = SS_CalcResult(e.Handle(), &c.black, &c.white);
    EXPECT_EQ(c, (Count{0, 0, 0}));
}

}  // namespace
}  // namespace igo::test

namespace igo::test {
namespace {

// A lone stone that might still live while the game goes on is dead once both sides passed.
TEST(Territory, TwoPassesJudgeDoubtfulStonesAsAtTheEnd) {
    EngineHarness e;
    e.Load({".........", ".........", "......O..", ".........", "....X....", ".........", "..O......",
            ".........", "........."},
           IGO_SS_WHITE);
    Board361 area{};
    SS_GetTerritory(e.Handle(), area.data(), IGO_GA_MODE_NORMAL, 0);
    EXPECT_EQ(area[4 + 19 * 4], IGO_SS_BLACK);
    e.Pass();
    e.Pass();
    ASSERT_EQ(SS_GetPassCount(e.Handle()), 2);
    SS_GetTerritory(e.Handle(), area.data(), IGO_GA_MODE_NORMAL, 0);
    EXPECT_EQ(area[4 + 19 * 4], IGO_SS_WHITE);
}

// The board's territory preview asks SS_GetTerritory during play: an open position keeps
// every stone there as in the count after two passes (a GNU Go game stopped after ten moves:
// the playouts lose the black stone G7, which has room to run).
TEST(Territory, PreviewAndTheCountAfterTwoPassesKeepOpenStones) {
    EngineHarness e;
    const std::vector<std::string> position = {".........", ".........", "....XOX..",
                                               "..XXO.O..", ".........", "......O..",
                                               ".X.O.....", ".........", "........."};
    e.Load(position, IGO_SS_BLACK);
    const auto stonesGivenAway = [&] {
        Board361 area{};
        SS_GetTerritory(e.Handle(), area.data(), IGO_GA_MODE_NORMAL, 0);
        const Board361 stones = e.Board();
        int given = 0;
        for (size_t i = 0; i < area.size(); ++i)
            given += stones[i] != IGO_SS_EMPTY && area[i] != IGO_SS_EMPTY && area[i] != stones[i];
        return given;
    };
    EXPECT_EQ(stonesGivenAway(), 0);
    e.Pass();
    e.Pass();
    ASSERT_EQ(SS_GetPassCount(e.Handle()), 2);
    EXPECT_EQ(stonesGivenAway(), 0);
}

}  // namespace
}  // namespace igo::test
