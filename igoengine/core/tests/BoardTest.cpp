#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/Board.h"

namespace igo {
namespace {

// Rows top to bottom: 'X' black, 'O' white, '.' empty.
Board FromAscii(const std::vector<std::string>& rows) {
    Board b(int(rows.size()));
    for (int y = 0; y < int(rows.size()); ++y) {
        for (int x = 0; x < int(rows[y].size()); ++x) {
            if (rows[y][x] == 'X') b.SetStone(Board::At(x, y), kBlack);
            if (rows[y][x] == 'O') b.SetStone(Board::At(x, y), kWhite);
        }
    }
    return b;
}

std::string Row(const Board& b, int y) {
    std::string s;
    for (int x = 0; x < b.Size(); ++x) {
        const Color c = b[Board::At(x, y)];
        s += c == kBlack ? 'X' : c == kWhite ? 'O' : '.';
    }
    return s;
}

TEST(Board, CapturesSingleStoneAndCountsPrisoner) {
    Board b = FromAscii({".X...", "XO...", ".X...", ".....", "....."});
    EXPECT_EQ(b.Play(Board::At(2, 1), kBlack), PlayResult::kOk);
    EXPECT_EQ(b.LastCaptureCount(), 1);
    EXPECT_EQ(b.CapturedStones(kWhite), 1);
    EXPECT_EQ(b[Board::At(1, 1)], kEmpty);
}

TEST(Board, CapturesMultiStoneChainInCorner) {
    Board b = FromAscii({"OOX..", "OX...", "X....", ".....", "....."});
    EXPECT_EQ(b.Play(Board::At(0, 0), kBlack), PlayResult::kOccupied);
    Board d = FromAscii({"OOX..", "O.X..", "XX...", ".....", "....."});
    EXPECT_EQ(d.Play(Board::At(1, 1), kBlack), PlayResult::kOk);
    EXPECT_EQ(d.LastCaptureCount(), 3);
    EXPECT_EQ(Row(d, 0), "..X..");
    EXPECT_EQ(Row(d, 1), ".XX..");
}

TEST(Board, SuicideRefusedUnlessItCaptures) {
    Board b = FromAscii({".X...", "X....", ".....", ".....", "....."});
    EXPECT_EQ(b.Play(Board::At(0, 0), kWhite), PlayResult::kSuicide);
    EXPECT_EQ(b[Board::At(0, 0)], kEmpty);
    Board multi = FromAscii({"OO.X.", "XXXX.", ".....", ".....", "....."});
    EXPECT_EQ(multi.Play(Board::At(2, 0), kWhite), PlayResult::kSuicide);
    EXPECT_EQ(multi.Play(Board::At(2, 0), kBlack), PlayResult::kOk);
    EXPECT_EQ(multi.LastCaptureCount(), 2);
}

TEST(Board, SimpleKoForbidsImmediateRetake) {
    Board b = FromAscii({".XO..", "XO.O.", ".XO..", ".....", "....."});
    EXPECT_EQ(b.Play(Board::At(2, 1), kBlack), PlayResult::kOk);
    EXPECT_EQ(b.LastCaptureCount(), 1);
    EXPECT_EQ(b.KoPoint(), Board::At(1, 1));
    EXPECT_EQ(b.Play(Board::At(1, 1), kWhite), PlayResult::kKo);
    b.Pass();
    EXPECT_EQ(b.Play(Board::At(1, 1), kWhite), PlayResult::kOk);
}

TEST(Board, SnapbackIsNotKo) {
    // White captures two black stones by playing into a snapback.
    Board b = FromAscii({"..XO.", "XXXO.", "OOOO.", ".....", "....."});
    EXPECT_EQ(b.Play(Board::At(1, 0), kWhite), PlayResult::kOk);  // throw-in, in atari
    EXPECT_EQ(b.Play(Board::At(0, 0), kBlack), PlayResult::kOk);  // captures the throw-in
    EXPECT_EQ(b.LastCaptureCount(), 1);
    EXPECT_EQ(b.Play(Board::At(1, 0), kWhite), PlayResult::kOk);  // snapback takes five
    EXPECT_EQ(b.LastCaptureCount(), 5);
    EXPECT_EQ(b.KoPoint(), kNoPoint);
}

TEST(Board, OffBoardAndArrayRoundTrip) {
    Board b(9);
    EXPECT_EQ(b.Play(Board::At(9, 0), kBlack), PlayResult::kOffBoard);
    EXPECT_EQ(b.Play(kPass, kBlack), PlayResult::kOffBoard);
    b.Play(Board::At(3, 4), kBlack);
    b.Play(Board::At(8, 8), kWhite);
    const BoardArray a = b.ToArray();
    EXPECT_EQ(a[3 + 19 * 4], kBlack);
    EXPECT_EQ(a[8 + 19 * 8], kWhite);
    Board c;
    c.LoadArray(a, 9);
    EXPECT_EQ(c.Hash(), b.Hash());
    EXPECT_EQ(c.ToArray(), a);
}

// Liberties and atari computed from scratch, to check the incremental bookkeeping.
int SlowLiberties(const Board& b, Point p) {
    std::vector<bool> seen(kArea), lib(kArea);
    std::vector<Point> stack{p};
    seen[p] = true;
    int count = 0;
    while (!stack.empty()) {
        const Point s = stack.back();
        stack.pop_back();
        for (int d : kNeighbourOffsets) {
            const Point n = s + d;
            if (b[n] == kEmpty && !lib[n]) lib[n] = true, ++count;
            if (b[n] == b[p] && !seen[n]) seen[n] = true, stack.push_back(n);
        }
    }
    return count;
}

TEST(Board, IncrementalChainsMatchRecomputationInRandomGames) {
    std::mt19937 rng(7);
    for (int game = 0; game < 40; ++game) {
        const int size = game % 2 ? 9 : 19;
        Board b(size);
        Color c = kBlack;
        for (int move = 0; move < 300; ++move) {
            std::vector<Point> legal;
            for (int i = 0; i < b.EmptyCount(); ++i) {
                const Point p = b.EmptyAt(i);
                if (b.IsLegal(p, c) && !b.IsTrueEye(p, c)) legal.push_back(p);
            }
            if (legal.empty()) {
                b.Pass();
            } else {
                ASSERT_EQ(b.Play(legal[rng() % legal.size()], c), PlayResult::kOk);
            }
            c = Opponent(c);
            Board fresh;
            fresh.LoadArray(b.ToArray(), size);
            ASSERT_EQ(fresh.Hash(), b.Hash());
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const Point p = Board::At(x, y);
                    if (b[p] == kEmpty) continue;
                    const int libs = SlowLiberties(b, p);
                    ASSERT_EQ(b.Liberties(p), libs);
                    ASSERT_EQ(b.InAtari(p), libs == 1);
                }
            }
            ASSERT_EQ(b.StoneCount(kBlack) + b.StoneCount(kWhite) + b.EmptyCount(), size * size);
        }
    }
}

}  // namespace
}  // namespace igo
