/*
 * Checks which board points open a cell of the gallery picture. IsUncovered decides a single point
 * from the two players, the territory and the stone on it, and UncoveredCells applies that rule to
 * a board and turns its rows into cell rows. Points count for the human side, for Black when both
 * are human, and the whole board counts when neither is.
 */
#include <gtest/gtest.h>

#include "HCommon.h"
#include "MBridge.h"
#include "UncoverRule.h"

using gallery::IsUncovered;

namespace {

constexpr std::uint8_t E = HCommon::SS_EMPTY, W = HCommon::SS_WHITE, B = HCommon::SS_BLACK;

PLAY_SETTING Players(std::int32_t black, std::int32_t white) {
    PLAY_SETTING players;
    players.nBlackPlayer = black;
    players.nWhitePlayer = white;
    return players;
}

// One point with the expected result for each human side. Territory comes before the stone: a
// white stone in black territory counts for Black, and the stone decides only where the area is
// empty.
struct RuleCase {
    const char* name;
    std::uint8_t area;
    std::uint8_t stone;
    bool forBlack;  // human black (also two humans)
    bool forWhite;  // only white human
    friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }
};

class UncoverRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(UncoverRuleTest, HumanSideOwnsThePoint) {
    const RuleCase& c = GetParam();
    EXPECT_EQ(IsUncovered(Players(MBridge::SS_MAN, MBridge::SS_COM), c.area, c.stone), c.forBlack);
    EXPECT_EQ(IsUncovered(Players(MBridge::SS_MAN, MBridge::SS_MAN), c.area, c.stone), c.forBlack);
    EXPECT_EQ(IsUncovered(Players(MBridge::SS_COM, MBridge::SS_MAN), c.area, c.stone), c.forWhite);
    // Without a human player the answer is true for every case of the table, even for the neutral
    // empty point.
    EXPECT_TRUE(IsUncovered(Players(MBridge::SS_COM, MBridge::SS_ENGINE5_1), c.area, c.stone));
}

INSTANTIATE_TEST_SUITE_P(Points, UncoverRuleTest,
                         ::testing::Values(RuleCase{"NeutralEmptyPoint", E, E, false, false},
                                           RuleCase{"LivingBlackStone", E, B, true, false},
                                           RuleCase{"LivingWhiteStone", E, W, false, true},
                                           RuleCase{"BlackTerritory", B, E, true, false},
                                           RuleCase{"WhiteTerritory", W, E, false, true},
                                           RuleCase{"DeadWhiteStoneInBlackTerritory", B, W, true, false},
                                           RuleCase{"DeadBlackStoneInWhiteTerritory", W, B, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UncoveredCellsTest, BoardRowsBecomeCellRowsCountedFromTheBottom) {
    std::array<std::uint8_t, 361> area{}, board{};
    board[0 * 19 + 0] = B;  // top-left point: column 0, top row
    // The board arrays keep 19 entries per row for every size, so this point is index 155, while
    // the cells are packed with 9 per row. Row 8 from the top becomes k = 9 - 1 - 8 = 0.
    area[8 * 19 + 3] = B;   // bottom row of a 9 x 9 board, column 3
    area[8 * 19 + 4] = W;
    const auto cells = gallery::UncoveredCells(Players(MBridge::SS_MAN, MBridge::SS_COM), 9, area, board);
    EXPECT_EQ(cells[0 + 8 * 9], 1);  // k = 8, the top band
    EXPECT_EQ(cells[3 + 0 * 9], 1);  // k = 0, the bottom band
    // The white territory at column 4 and the neutral points add nothing for a human Black.
    EXPECT_EQ(std::count(cells.begin(), cells.end(), 1), 2);
}

TEST(UncoveredCellsTest, NoHumanUncoversTheWholeBoardAndNothingElse) {
    const std::array<std::uint8_t, 361> empty{};
    const auto cells = gallery::UncoveredCells(Players(MBridge::SS_COM, MBridge::SS_COM), 13, empty, empty);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), 1), 169);
    // The first count covers the whole array and this one just the 13 * 13 = 169 board cells. Both
    // give 169, so no cell is set beyond the board.
    EXPECT_EQ(std::count(cells.begin(), cells.begin() + 169, 1), 169);
}

TEST(UncoveredCellsTest, OtherBoardSizesUncoverNothing) {
    const std::array<std::uint8_t, 361> empty{};
    // Two computer players would uncover a whole supported board, so the zero count is due to the
    // size 7.
    const auto cells = gallery::UncoveredCells(Players(MBridge::SS_COM, MBridge::SS_COM), 7, empty, empty);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), 1), 0);
}

}  // namespace
