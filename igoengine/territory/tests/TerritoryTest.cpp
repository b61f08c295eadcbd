#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "Diagram.h"
#include "territory/Territory.h"

namespace igo {
namespace {

using testing::Diagram;

const TerritoryOptions kGameOver{.gameOver = true};

struct FinishedPosition {
    std::string name;
    Color toMove;
    Diagram diagram;
};

std::string Joined(const Diagram& rows) {
    std::string s;
    for (const std::string& row : rows) s += "\n" + row;
    return s;
}

class FinishedPositions : public ::testing::TestWithParam<FinishedPosition> {};

TEST_P(FinishedPositions, OwnerOfEveryPoint) {
    const FinishedPosition& c = GetParam();
    const Board position = testing::PositionOf(c.diagram);
    const Territory t = EstimateTerritory(position, c.toMove, kGameOver);
    EXPECT_EQ(Joined(testing::DiagramOf(position, t.owner)), Joined(c.diagram));
}

TEST_P(FinishedPositions, DeadListHoldsExactlyTheStonesGivenToTheOtherColour) {
    const FinishedPosition& c = GetParam();
    const Board position = testing::PositionOf(c.diagram);
    const Territory t = EstimateTerritory(position, c.toMove, kGameOver);
    std::vector<Point> expected;
    for (int y = 0; y < position.Size(); ++y) {
        for (int x = 0; x < position.Size(); ++x) {
            const char ch = c.diagram[size_t(y)][size_t(x)];
            if (ch == 'x' || ch == 'o') expected.push_back(Board::At(x, y));
        }
    }
    EXPECT_EQ(t.deadStones, expected);
}

std::string CaseName(const ::testing::TestParamInfo<FinishedPosition>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Territory, FinishedPositions,
    ::testing::Values(
        // A dead stone in each territory and a column of dame between the walls.
        FinishedPosition{"DeadStonesAndDame",
                         kBlack,
                         {
                             "bbbX.Owww",
                             "bbbX.Owxw",
                             "bbbX.Owww",
                             "bobX.Owww",
                             "bbbX.Owww",
                             "bbbX.Owww",
                             "bbbX.Owww",
                             "bbbX.Owww",
                             "bbbX.Owww",
                         }},
        // Two groups sharing two liberties, neither with an eye: nobody's points, nobody dead.
        FinishedPosition{"SekiWithoutEyes",
                         kBlack,
                         {
                             "X.OXbbbbb",
                             "X.OXbbbbb",
                             "XXOXbbbbb",
                             "OOXXbbbbb",
                             "wOXbbbbbb",
                             "wOXbbbbbb",
                             "OOXbbbbbb",
                             "wOXbbbbbb",
                             "wOXbbbbbb",
                         }},
        // One eye each and a shared liberty: the eyes in seki are nobody's territory.
        FinishedPosition{"SekiWithOneEyeEach",
                         kWhite,
                         {
                             ".X.O.OXbb",
                             "XXXOOOXbb",
                             "OOOXXXXbb",
                             "wwOXbbbbb",
                             "wwOXbbbbb",
                             "OOOXbbbbb",
                             "wwOXbbbbb",
                             "wwOXbbbbb",
                             "wwOXbbbbb",
                         }},
        // Top left: two eyes live inside white's side. Bottom left: one eye and a false eye
        // (the stones beside it are in atari) die.
        FinishedPosition{"TwoEyesLiveFalseEyeDies",
                         kBlack,
                         {
                             "bXbXOwOXb",
                             "XXXXOwOXb",
                             "OOOOOwOXb",
                             "wwwwwwOXb",
                             "wwwwwwOXb",
                             "wwwwwwOXb",
                             "OOOOOwOXb",
                             "xxxOOwOXb",
                             "wxwxxOOXb",
                         }},
        // Seven stones around a two-point eye in the corner are dead.
        FinishedPosition{"BigDeadGroupInCorner",
                         kBlack,
                         {
                             "bbbbbbbbb",
                             "bbbbbbbbb",
                             "bbbbbbbbb",
                             "XXXXXXXXX",
                             "OOOOOOOOO",
                             "wwwwwOOOO",
                             "wwwwwOxxx",
                             "wwwwwOxww",
                             "wwwwwOxxx",
                         }},
        // A seki (one eye each and the shared liberty G5) with a black stone inside White's
        // chain that White takes when it likes: dead, on a point that is nobody's.
        FinishedPosition{"DeadStoneInTheEyeOfASeki",
                         kBlack,
                         {
                             "OX.XO.x",
                             "OXXXOOO",
                             "OOOXXX.",
                             "OOOOOXX",
                             "OOOOOOO",
                             "wwwwwww",
                             "wwwwwww",
                         }},
        // A two-point eye each (A9-B9, D6-E6) and one shared liberty (A6): seki, although
        // the playouts, which fill the shared liberty or an eye, lose the black chain.
        FinishedPosition{"SekiWithTwoPointEyes",
                         kBlack,
                         {
                             "..XOOOOOX",
                             "XXXXOXXOX",
                             "XOXOOOXXX",
                             ".OO..OOXb",
                             "OOOOOOXbb",
                             "OXXOXXbXb",
                             "XXbXbbXbb",
                             "bbbbbbbbb",
                             "bbbbbbbbb",
                         }},
        // A one-point eye short: the eye space of three points holds a black stone on its
        // vital point. White filling either liberty is captured and black filling one is
        // taken, but white is left one eye: no seki, though the playouts, left nothing else
        // to play, fill neither point.
        FinishedPosition{"BentThreeWithAStoneOnItsVitalPoint",
                         kBlack,
                         {
                             "booXbXbXb",
                             "XboXXXXXX",
                             "oooXbXbXb",
                             "XXXXXXXXX",
                             "bXbXbXbXb",
                             "XXXXXXXXX",
                             "bXbXbXbXb",
                             "XXXXXXXXX",
                             "bXbXbXbXb",
                         }},
        FinishedPosition{"StraightThreeWithAStoneOnItsVitalPoint",
                         kWhite,
                         {
                             "bbbbbbbbb",
                             "bbbbbbbbb",
                             "bbbbbbbbb",
                             "bbbbbbbbb",
                             "bbbbbbbbb",
                             "bbbbbbbbb",
                             "XXXXXbbbb",
                             "ooooXbbbb",
                             "bXboXbbbb",
                         }},
        // Black C9-E7 and the lone stone D6 in seki with the white chains A8-B9 and A3-F9:
        // whoever fills C9, D7 or D5 is taken, though the playouts lose the black chain.
        FinishedPosition{"SekiOfFourChains",
                         kBlack,
                         {
                             ".O.XXOXbb",
                             "OOXXXOXbb",
                             "XXX.XOXbb",
                             "OOOXOOXbb",
                             "OOO.OOXbb",
                             ".OOOOOXbb",
                             "OOXXXXXbb",
                             "XXXbbbbbb",
                             "bbbbbbbbb",
                         }},
        // Neither side can fill A9 or B7 at once, but black B7 leaves white, after taking
        // three stones at A9, a bent three with black on its vital point.
        FinishedPosition{"CornerRaceWonBySacrifice",
                         kWhite,
                         {
                             "boooXbbbb",
                             "XoooXbbbb",
                             "XbooXbbbb",
                             "ooooXbbbb",
                             "XXXXXbbbb",
                             "bbbbbbbbb",
                             "bbbbbbbbb",
                             "bbbbbbbbb",
                             "bbbbbbbbb",
                         }},
        // A finished three-stone handicap game against GNU Go, counted as GNU Go counts it:
        // both white groups on the left (B19-D17, A4-G2) are one eye short, with a black
        // stone on the vital point of a bent and of a straight three.
        FinishedPosition{
            "HandicapGameWithStonesOnVitalPoints",
            kBlack,
            {
                "booXXOOwwwwwwwwOwww", "XboXXXOwxxOwOwOwOOw", "ooooXOOOxwxOwOxOwxw", "XXoXXXOwOxxwOxxxxwx",
                "XXXbXOOwOxwxOOOOwxw", "obXXbXOOOOxOOxOxxOw", "ooXXXbXXXOxxxwOxwOw", "oXXbbXbXOOwxwxOwOOO",
                "booXXbXOwOOOxOOwOXX", "boooXXOOOwxwwxOOOOX", "bXXXbXXXXOwxOOXOXXX", "obbXXOXOXOwwOXXXXXX",
                "obXXOOOOOwwwwOXbXbX", "oXbXOOXXOOOOwOXoXXb", "XXXXXOXOOXXOOOOXXXb", "oXoXoXXXXXXXOXOOXbX",
                "oXoXooXbXXOOOXOXXbb", "oooooooXXbXOXXXoXbb", "bXboXXXXXXXXbXboXbb",
            }},
        // Two more of the engine's three-stone handicap games against GNU Go. Top right: a
        // seki of four chains, black O19-S12 and P11 with white T19-R14 and T15-S7.
        FinishedPosition{
            "HandicapGameWithSekiOfFourChains",
            kBlack,
            {
                "bbbbXbbbXXXOOXXXX.O", "bbbbXbXXXXOOXXXXOOO", "bXobXbbXXOwOXXOOOOX", "bXXXXbXXOwOOXOO.OXX",
                "oXobXbXOOwOXXOXOOXO", "booXXXOOOwOXXXXXOXO", "bbbboXOXXOOOXXXXXXO", "bXbboXOXbXXXOX.XOXO",
                "XbXXXOOXXbXXOOXOOOO", "bXbXXXOOXXobXO.O.OO", "XbXbXOOOXXXXXOOOOOO", "bXbXbXOOOXOXXXOXOOO",
                "XbXXXXXOwOOOXXXXXOX", "oXbbbXOOOOOOOOXXOXX", "ooXbbbXOXXXOOXXOOXb", "boXXbXbXooXXOOOOXXX",
                "oooXbbXXoXbXOOOOOXb", "boXXbbbXoXXXXOXXXbb", "oXXXobbboXbXOOOOXXX",
            }},
        // Bottom right: the white corner group Q1-S5 dies to a sacrifice at S3.
        FinishedPosition{
            "HandicapGameWithCornerRaceWonBySacrifice",
            kBlack,
            {
                "wOOXXXOwwwwOOXXXXbX", "wOXXbXOwwOwOXXXbbbX", "wOOXXOOOwwwOXbXbXXb", "wwOXbXXXOOOOXbXXOXX",
                "wOwOXbXXOXXOXXOOOXO", "wwOOXoXOOOXXXOOOOOO", "wwOXXoXXOOOXOXXOwwO", "wOwOXXXXOOOOOXOOOww",
                "OwOOOOOXXXOXXXXOwOw", "wOwwwwwOOOOXbXXXOww", "OwOwwOOOXXXXbbXOOOO", "wOOOwwOwOOOXXXXOXOO",
                "OwwOwwOwOOOXXXXOXXX", "xwwOwOOOXXXXbbXXXXX", "wwOOOXOOOOOXXXXbXoX", "OOOXOXOXXXOOXbbXooo",
                "XXXXXXXXXXOXXbXoobX", "bbbbbbbXooXXbXXXooX", "bbbbbbbbbbboXbXooob",
            }},
        // Finished GNU Go self-play games, counted as GNU Go counts them. Bottom right: a seki
        // with one eye each (F1 and J1 are nobody's).
        FinishedPosition{"GnuGoGameWithSeki",
                         kBlack,
                         {
                             "bbXOOwwww",
                             "bXbXOwwww",
                             "bbbXOOwOw",
                             "bbbXXOwwO",
                             "bbbXOOOOX",
                             "bXXOOXXXX",
                             "XXOwOX.OX",
                             "OOwOXXXOO",
                             "wwOXX.XO.",
                         }},
        FinishedPosition{
            "GnuGoGameWithDeadGroupsOnBothSides",
            kBlack,
            {
                "bbbXOXXXbbXXOwwwwww", "bbXXOOOXXbXOwwwwwww", "bbXbXOwOOXXOOwwOwww", "bbXXXOwOXXOOOOwwwww",
                "bbbXOwOOXXXXXOwOwww", "bbbXOwOXXOOXOOwwwww", "bbbXXOOOOOOXOxwOOww", "bbbXOOwOOOXXXOOwxOw",
                "bbXXOwOXXOOXbXXOOOO", "bbXOOOXXbXOXbXXXOXO", "bbXXXXXbbXXXbXOOOXX", "bbXOOOOXXbbbXbXXXbX",
                "bbXXOwwOOXbXXbXbXbb", "bbXOOwOxwOXXOXoXbbb", "bbXXOwwOwOOOOXbbbbb", "bbXOOwwxwxOwOOXbXbb",
                "bXXXOwxwOxxOOXXbbbb", "XXOXOOxxxwwOOXbbbbb", "OOOOOwxOOOwOXXbbbbb",
            }},
        FinishedPosition{
            "GnuGoGameWithStonesLeftInTerritory",
            kBlack,
            {
                "bXOOOOwwwwwwOwwOOXb", "XbXOXOOwwwwwwOwOXXb", "bbXXXXOOOOOOOXOOXbb", "XXXOXOOXXOXXXXOXXbb",
                "XOOOOwOXXXbbbXXbbbb", "OwOwwwwOXXbXbbbbbbb", "wOxOOwOOOXbbbbbbbbb", "OOxxwwxOXobbXbbXbXb",
                "wxwwwOwOXbbobbbbbbX", "wwOwwwOOXbXbobbbXXO", "wwwwwwOXbbbobbbXXOO", "wOwwwwOXXbbbbbXOOOw",
                "OwwwwwwOXbbobbXOXOw", "XOOOOOOOXbXbbbbXXOw", "XXXOXXOOXbbXbXbbXOw", "bbXOOXXXbbXOXXXXXOw",
                "bbbXOXbbXXOOXOOOOww", "bbbXXXXXXOwOOwwwwww", "bbbbXOOOOOOwwwwwwww",
            }},
        // Games where the playouts let a group without an eye live more often than not, while
        // GNU Go counts it dead. Top left: the white stones live once the black group is dead.
        FinishedPosition{"GnuGoGameEyelessGroupInTheCorner",
                         kBlack,
                         {
                             "wwwwwwwww",
                             "wOxxxxOww",
                             "wwxxOOOOw",
                             "OwxOXXOwO",
                             "OwxOXXXOO",
                             "wwxOOXbXX",
                             "wOOOXXbXb",
                             "wwwOXbXbb",
                             "wwwOOXbbb",
                         }},
        FinishedPosition{"GnuGoGameScatteredStonesWithoutEyes",
                         kBlack,
                         {
                             "Xbbbbbbbb",
                             "bXobobXbb",
                             "XoobbobXb",
                             "XXXoobobb",
                             "bbbXXXXXX",
                             "bbbXOXXOO",
                             "bbXOOOOwO",
                             "bbXXXXOOw",
                             "bbXOOOOww",
                         }},
        FinishedPosition{"GnuGoGameEyelessGroupOnTheTopEdge",
                         kWhite,
                         {
                             "wwOwwwwww",
                             "wOOxwwxxO",
                             "OxxxxwxwO",
                             "wOOOwwwOO",
                             "wwwwOOOOX",
                             "wOwwOXXXX",
                             "OOOOXXbXb",
                             "XXOXXbbbb",
                             "XXXXbbbbb",
                         }},
        FinishedPosition{"GnuGoGameInvasionWithoutEyes",
                         kBlack,
                         {
                             "OXXbbbbbb",
                             "OOXXXbbXX",
                             "wwOOXXXXO",
                             "wOwwOXOOO",
                             "wwwwOOxww",
                             "wwwwwwOOw",
                             "wwwOwxxxw",
                             "wwwwOxwww",
                             "wwwwwwwww",
                         }},
        FinishedPosition{
            "GnuGoGameEyelessGroupOnTheSide",
            kBlack,
            {
                "wwwwwOXXXXbXbbbbbbb", "wwwOOwOXOXXbbbbbbbb", "wwOXXOOOOOOXXbbXbbb", "wwOXXXXXOOwOXbbXbbb",
                "wwwOXbXbXXOwOXXOXXb", "wwOOOXbXbXOOOXOOXbX", "wwOwOXXbbXXXOOwOOXX", "wOwOOXOXbXOXOOOXOOX",
                "OxOwOXOOXXOOOXXXOwO", "wxxOOOOOOXOOXbXOwww", "wxwOOXXXOXOXXbXOwww", "wxOwOXXXXOOXbXOwOww",
                "wxwOXXOOXXXbbXOwwOw", "wwwwOOwOXbbbbXOwwwO", "wxwOwwOwOXXbXOOOOOX", "wwxwwwOwOOXbbXOXOXX",
                "wOxwOOOOXOXbbbXXXXb", "wOwOOXXOXXXbbbXbbbb", "wwwwOOXXXbbbbbbbbbb",
            }}),
    CaseName);

TEST(Territory, OnlyAtTheEndDoesAGroupWithoutAnEyeDie) {
    // During play the lone black stone may still make a living group; once both sides have
    // passed it cannot, and the whole board is white's.
    const Board position = testing::PositionOf({
        ".........",
        ".........",
        "......O..",
        ".........",
        "....X....",
        ".........",
        "..O......",
        ".........",
        ".........",
    });
    const Point stone = Board::At(4, 4);
    const Territory during = EstimateTerritory(position, kWhite);
    EXPECT_TRUE(during.deadStones.empty());
    EXPECT_EQ(during.owner[4 + kMaxSize * 4], kBlack);
    const Territory end = EstimateTerritory(position, kWhite, kGameOver);
    EXPECT_EQ(end.deadStones, std::vector<Point>{stone});
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) EXPECT_EQ(end.owner[x + kMaxSize * y], kWhite) << x << "," << y;
    }
}

TEST(Territory, AnOpenPositionEndedByTwoPassesKeepsEveryStone) {
    // GNU Go self-play stopped after a dozen moves: no chain is shut in, so none is dead,
    // however the playouts' random endings treat one colour.
    const std::vector<std::pair<Color, Diagram>> positions = {
        {kBlack,
         {
             ".........",
             ".........",
             "..X..O...",
             ".........",
             ".........",
             "..X..OO..",
             "..OOOXX..",
             "...XX....",
             ".........",
         }},
        {kWhite,
         {
             "...................", "...................", "...................", "...................",
             "...................", "...................", "...................", "...................",
             "...................", "...................", "...................", "...................",
             "...................", ".............X.....", "..X............O...", "..XO..........XO...",
             "...O..........X....", ".X..............O..", "...................",
         }},
    };
    for (const auto& [toMove, diagram] : positions) {
        const Board position = testing::PositionOf(diagram);
        const Territory t = EstimateTerritory(position, toMove, kGameOver);
        EXPECT_TRUE(t.deadStones.empty()) << Joined(testing::DiagramOf(position, t.owner));
    }
}

TEST(Territory, SekiStonesAreListedAndNoneIsDead) {
    const Board position = testing::PositionOf({
        ".X.O.OX..",
        "XXXOOOX..",
        "OOOXXXX..",
        "..OX.....",
        "..OX.....",
        "OOOX.....",
        "..OX.....",
        "..OX.....",
        "..OX.....",
    });
    const Territory t = EstimateTerritory(position, kWhite, kGameOver);
    const std::vector<Point> seki = {Board::At(1, 0), Board::At(3, 0), Board::At(5, 0),
                                     Board::At(0, 1), Board::At(1, 1), Board::At(2, 1),
                                     Board::At(3, 1), Board::At(4, 1), Board::At(5, 1)};
    EXPECT_EQ(t.sekiStones, seki);
    EXPECT_TRUE(t.deadStones.empty());
}

// From a GNU Go game: the black chain C8 ... H4 has no eye and eight liberties, white H8
// four. Random moves fill black's own liberties, so the playouts lose the chain, but black
// captures H8 whoever moves first and the top right is black's.
TEST(Territory, LongCapturingRaceIsCountedOut) {
    const Board position = testing::PositionOf({
        ".O.......",
        ".OXXXX.O.",
        ".OOOOXX..",
        "O.OXXOX.O",
        "OOXXXOX..",
        "XX.XOOXXO",
        ".X.XXOOO.",
        "..X.XO...",
        "...XOO...",
    });
    const Point h8 = Board::At(7, 1);
    for (const Color toMove : {kBlack, kWhite}) {
        const Territory t = EstimateTerritory(position, toMove, kGameOver);
        const std::string picture = Joined(testing::DiagramOf(position, t.owner));
        EXPECT_NE(std::find(t.deadStones.begin(), t.deadStones.end(), h8), t.deadStones.end()) << picture;
        for (Point p : t.deadStones) EXPECT_EQ(position[p], kWhite) << picture;
        for (const auto& [x, y] : {std::pair{6, 0}, {7, 0}, {8, 0}, {6, 1}, {8, 1}})
            EXPECT_EQ(t.owner[size_t(x + kMaxSize * y)], kBlack) << picture;
    }
}

TEST(Territory, SameSeedSameAnswerOtherPlayoutCountsAgreeOnAClearPosition) {
    const Board position = testing::PositionOf({
        "...X.O...",
        "...X.O.X.",
        "...X.O...",
        ".O.X.O...",
        "...X.O...",
        "...X.O...",
        "...X.O...",
        "...X.O...",
        "...X.O...",
    });
    const Territory first = EstimateTerritory(position, kBlack, kGameOver);
    EXPECT_EQ(EstimateTerritory(position, kBlack, kGameOver).owner, first.owner);
    const TerritoryOptions otherSeed{.gameOver = true, .playouts = 2000, .seed = 7};
    EXPECT_EQ(EstimateTerritory(position, kBlack, otherSeed).owner, first.owner);
}

TEST(Territory, DuringPlayAnOpenBorderGoesToTheClearFavourite) {
    // The walls have a gap, so no region is enclosed by one colour: the playouts decide, and
    // the points between the walls stay nobody's.
    const Board position = testing::PositionOf({
        "...X.O...",
        "...X.O...",
        "...X.O...",
        "...X.O...",
        ".........",
        "...X.O...",
        "...X.O...",
        "...X.O...",
        "...X.O...",
    });
    const Territory t = EstimateTerritory(position, kBlack, {.playouts = 2000});
    const auto owner = [&](int x, int y) { return t.owner[x + kMaxSize * y]; };
    EXPECT_EQ(owner(1, 0), kBlack);
    EXPECT_EQ(owner(2, 8), kBlack);
    EXPECT_EQ(owner(6, 0), kWhite);
    EXPECT_EQ(owner(6, 8), kWhite);
    for (int y = 0; y < 9; ++y) EXPECT_EQ(owner(4, y), kEmpty) << y;
}

TEST(Territory, ArbitraryStonesGiveOwnersOnTheBoardOnly) {
    // Positions set from outside may hold anything, chains without liberties included.
    std::mt19937 random(11);
    for (int round = 0; round < 12; ++round) {
        const int size = round % 3 == 0 ? 19 : 9;
        BoardArray stones{};
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) stones[x + kMaxSize * y] = uint8_t(random() % 3);
        }
        Board position;
        position.LoadArray(stones, size);
        const Territory t = EstimateTerritory(position, round % 2 ? kWhite : kBlack, {.playouts = 64});
        for (int y = 0; y < kMaxSize; ++y) {
            for (int x = 0; x < kMaxSize; ++x) {
                const uint8_t owner = t.owner[x + kMaxSize * y];
                EXPECT_LE(owner, kBlack);
                if (x >= size || y >= size) {
                    EXPECT_EQ(owner, kEmpty);
                }
            }
        }
    }
}

TEST(Territory, EmptyBoardBelongsToNobody) {
    const Territory t = EstimateTerritory(Board(9), kBlack);
    EXPECT_EQ(t.owner, BoardArray{});
    EXPECT_TRUE(t.deadStones.empty());
}

TEST(Territory, PointsOutsideTheBoardStayEmpty) {
    const Board position = testing::PositionOf({
        ".X.O.",
        "XX.OO",
        ".....",
        ".....",
        ".....",
    });
    const Territory t = EstimateTerritory(position, kBlack);
    for (int y = 0; y < kMaxSize; ++y) {
        for (int x = 0; x < kMaxSize; ++x) {
            if (x >= 5 || y >= 5) {
                EXPECT_EQ(t.owner[x + kMaxSize * y], kEmpty) << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace igo
