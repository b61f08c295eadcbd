// Chains found on boards drawn as text: the stones of one colour joined along the lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Chain.h"
#include "HCommon.h"

namespace game {
namespace {

// Rows of 'X' (black), 'O' (white) and '.' (empty), row 0 first.
BoardArray Board(const std::vector<std::string>& rows) {
    BoardArray board{};
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            // The row index is y and the place in the row is x, so the text reads as the board
            // lies.
            const char c = rows[y][x];
            // A character other than 'X' and 'O' counts as empty, so a mistyped letter draws no
            // stone.
            board[BoardIndex(x, y)] = c == 'X'   ? HCommon::SS_BLACK
                                      : c == 'O' ? HCommon::SS_WHITE
                                                 : HCommon::SS_EMPTY;
        }
    return board;
}

// Orders by row, then by column, so that the comparison doesn't depend on the order in which a
// chain was walked. It works on a copy: the caller's chain keeps its own order.
std::vector<Point> Sorted(std::vector<Point> points) {
    std::sort(points.begin(), points.end(),
              [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return points;
}

const BoardArray kPosition = Board({
    ".........",
    ".OO......",
    "..OX.....",
    "..O.O....",  // the white stone at (4, 3) touches the chain only corner to corner
    ".XX......",
    ".........",
    ".........",
    ".........",
    "XX......O",
});

struct ChainCase {
    const char* what;
    Point start;
    // Must be written in the order Sorted gives, because only the found chain is sorted before the
    // two are compared.
    std::vector<Point> chain;  // row by row
};

class ChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainTest, HoldsTheStonesJoinedAlongTheLines) {
    const ChainCase& c = GetParam();
    const std::vector<Point> chain = ChainAt(kPosition, 9, c.start);
    // Checked on the unsorted chain, whose first entry must be the start point. The guard is
    // needed because front() on an empty vector is undefined.
    if (!chain.empty()) EXPECT_EQ(chain.front(), c.start);
    EXPECT_EQ(Sorted(chain), c.chain);
}

// Nine lines give coordinates 0 to 8, so (9, 0) is the first point past the right edge. Cases are
// named by index because gtest names can't hold the spaces in the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Boards, ChainTest,
    ::testing::Values(ChainCase{"a bent white chain from its end", {1, 1}, {{1, 1}, {2, 1}, {2, 2}, {2, 3}}},
                      ChainCase{"the same chain from its middle", {2, 2}, {{1, 1}, {2, 1}, {2, 2}, {2, 3}}},
                      ChainCase{"a stone touching it corner to corner", {4, 3}, {{4, 3}}},
                      ChainCase{"a black stone beside it", {3, 2}, {{3, 2}}},
                      ChainCase{"two black stones on the edge", {0, 8}, {{0, 8}, {1, 8}}},
                      ChainCase{"the far corner", {8, 8}, {{8, 8}}}, ChainCase{"an empty point", {0, 0}, {}},
                      ChainCase{"off the board", {9, 0}, {}}, ChainCase{"no point", {-1, -1}, {}}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace game
