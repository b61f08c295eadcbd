/*
 * Checks the capture, suicide and edge rules of LocalBoard on small hand-made positions. The tests
 * build their positions through Played, which takes a colour with each stone, so turns need not
 * alternate, and then read points back through At or compare whole cell arrays.
 */
#include "joseki/LocalBoard.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace igo::joseki {
namespace {

struct Stone {
    int a;
    int b;
    uint8_t colour;
};

// Plays the stones in order; every one of them must be legal.
LocalBoard Played(std::initializer_list<Stone> stones) {
    LocalBoard board;
    // EXPECT rather than ASSERT, since ASSERT needs a function returning void: an illegal stone is
    // reported with its coordinates and the rest are still played.
    for (const Stone& s : stones)
        EXPECT_TRUE(board.Play(LocalIndex(s.a, s.b), s.colour)) << s.a << "," << s.b;
    return board;
}

uint8_t At(const LocalBoard& board, int a, int b) {
    return board.GetCells()[LocalIndex(a, b)];
}

TEST(LocalBoardTest, CapturesAChainOnTheEdge) {
    // White's chain (0,0)-(1,0) keeps one liberty here, (1,1), so it must still stand until black
    // plays there.
    LocalBoard board = Played({{0, 0, kWhite}, {1, 0, kWhite}, {2, 0, kBlack}, {0, 1, kBlack}});
    EXPECT_EQ(At(board, 0, 0), kWhite);
    ASSERT_TRUE(board.Play(LocalIndex(1, 1), kBlack));
    EXPECT_EQ(At(board, 0, 0), kEmpty);
    EXPECT_EQ(At(board, 1, 0), kEmpty);
    EXPECT_EQ(At(board, 1, 1), kBlack);
}

TEST(LocalBoardTest, RefusesSuicideAndOccupiedPointsLeavingTheBoardUnchanged) {
    LocalBoard board = Played({{1, 0, kBlack}, {0, 1, kBlack}});
    const LocalBoard::Cells before = board.GetCells();
    EXPECT_FALSE(board.Play(LocalIndex(0, 0), kWhite));
    EXPECT_FALSE(board.Play(LocalIndex(1, 0), kWhite));
    EXPECT_FALSE(board.Play(-1, kWhite));
    EXPECT_FALSE(board.Play(kWindowPoints, kWhite));
    EXPECT_EQ(board.GetCells(), before);
}

TEST(LocalBoardTest, AMoveWithoutLibertiesIsLegalWhenItCaptures) {
    // White's stone at (0,1) has no liberty of its own but takes black's corner stone.
    const LocalBoard board =
        Played({{0, 0, kBlack}, {1, 1, kBlack}, {0, 2, kBlack}, {1, 0, kWhite}, {0, 1, kWhite}});
    EXPECT_EQ(At(board, 0, 0), kEmpty);
    EXPECT_EQ(At(board, 0, 1), kWhite);
}

TEST(LocalBoardTest, TheInnerSidesOfTheWindowAreOpen) {
    const int edge = kWindow - 1;
    // Within the window both corner stones have their two neighbours taken by the other colour.
    // They survive only because points past the inner sides count as liberties.
    const LocalBoard board = Played({{edge, 0, kWhite},
                                     {edge - 1, 0, kBlack},
                                     {edge, 1, kBlack},
                                     {edge, edge, kBlack},
                                     {edge - 1, edge, kWhite},
                                     {edge, edge - 1, kWhite}});
    EXPECT_EQ(At(board, edge, 0), kWhite);
    EXPECT_EQ(At(board, edge, edge), kBlack);
}

}  // namespace
}  // namespace igo::joseki
