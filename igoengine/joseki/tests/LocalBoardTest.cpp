#include "joseki/LocalBoard.h"

#include <gtest/gtest.h>

namespace igo::joseki {
namespace {

TEST(LocalBoardTest, CapturesAChainOnTheEdge) {
  LocalBoard board;
  ASSERT_TRUE(board.Play(LocalIndex(0, 0), kWhite));
  ASSERT_TRUE(board.Play(LocalIndex(1, 0), kWhite));
  ASSERT_TRUE(board.Play(LocalIndex(2, 0), kBlack));
  ASSERT_TRUE(board.Play(LocalIndex(0, 1), kBlack));
  EXPECT_EQ(board.GetCells()[LocalIndex(0, 0)], kWhite);
  ASSERT_TRUE(board.Play(LocalIndex(1, 1), kBlack));
  EXPECT_EQ(board.GetCells()[LocalIndex(0, 0)], kEmpty);
  EXPECT_EQ(board.GetCells()[LocalIndex(1, 0)], kEmpty);
  EXPECT_EQ(board.GetCells()[LocalIndex(1, 1)], kBlack);
}

TEST(LocalBoardTest, RefusesSuicideAndOccupiedPointsLeavingTheBoardUnchanged) {
  LocalBoard board;
  ASSERT_TRUE(board.Play(LocalIndex(1, 0), kBlack));
  ASSERT_TRUE(board.Play(LocalIndex(0, 1), kBlack));
  const LocalBoard::Cells before = board.GetCells();
  EXPECT_FALSE(board.Play(LocalIndex(0, 0), kWhite));
  EXPECT_FALSE(board.Play(LocalIndex(1, 0), kWhite));
  EXPECT_FALSE(board.Play(-1, kWhite));
  EXPECT_FALSE(board.Play(kWindowPoints, kWhite));
  EXPECT_EQ(board.GetCells(), before);
}

TEST(LocalBoardTest, AMoveWithoutLibertiesIsLegalWhenItCaptures) {
  // White's stone at (0,1) has no liberty of its own but takes black's corner stone.
  LocalBoard board;
  ASSERT_TRUE(board.Play(LocalIndex(0, 0), kBlack));
  ASSERT_TRUE(board.Play(LocalIndex(1, 1), kBlack));
  ASSERT_TRUE(board.Play(LocalIndex(0, 2), kBlack));
  ASSERT_TRUE(board.Play(LocalIndex(1, 0), kWhite));
  ASSERT_TRUE(board.Play(LocalIndex(0, 1), kWhite));
  EXPECT_EQ(board.GetCells()[LocalIndex(0, 0)], kEmpty);
  EXPECT_EQ(board.GetCells()[LocalIndex(0, 1)], kWhite);
}

TEST(LocalBoardTest, TheInnerSidesOfTheWindowAreOpen) {
  LocalBoard board;
  const int edge = kWindow - 1;
  ASSERT_TRUE(board.Play(LocalIndex(edge, 0), kWhite));
  ASSERT_TRUE(board.Play(LocalIndex(edge - 1, 0), kBlack));
  ASSERT_TRUE(board.Play(LocalIndex(edge, 1), kBlack));
  EXPECT_EQ(board.GetCells()[LocalIndex(edge, 0)], kWhite);
  ASSERT_TRUE(board.Play(LocalIndex(edge, edge), kBlack));
  ASSERT_TRUE(board.Play(LocalIndex(edge - 1, edge), kWhite));
  ASSERT_TRUE(board.Play(LocalIndex(edge, edge - 1), kWhite));
  EXPECT_EQ(board.GetCells()[LocalIndex(edge, edge)], kBlack);
}

}  // namespace
}  // namespace igo::joseki
