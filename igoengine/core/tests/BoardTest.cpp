/*
 * Checks the board's captures, ko, suicide and liberty counts, first on small drawn positions and
 * then in random games. The drawn cases build a board from text rows, play on it and compare the
 * outcome with numbers worked out by hand. The random games instead compare the state the board
 * keeps up move by move with the same facts derived afresh from its stones. Coordinates are x to
 * the right and y downward, both from 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "core/Board.h"
#include "core/tests/FloodLiberties.h"

namespace igo {
namespace {

// Rows top to bottom: 'X' black, 'O' white, '.' empty.
Board FromAscii(const std::vector<std::string>& rows) {
    // The number of rows sets the board size, so the drawing must be square. Stones are set
    // directly rather than played, so the colours need not alternate or balance.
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
    // White's stone at (1, 1) has its last liberty here. CapturedStones takes the colour of the
    // stones that were captured, not of the capturer.
    EXPECT_EQ(b.Play(Board::At(2, 1), kBlack), PlayResult::kOk);
    EXPECT_EQ(b.LastCaptureCount(), 1);
    EXPECT_EQ(b.CapturedStones(kWhite), 1);
    EXPECT_EQ(b[Board::At(1, 1)], kEmpty);
}

TEST(Board, CapturesMultiStoneChainInCorner) {
    Board b = FromAscii({"OOX..", "OX...", "X....", ".....", "....."});
    EXPECT_EQ(b.Play(Board::At(0, 0), kBlack), PlayResult::kOccupied);
    Board d = FromAscii({"OOX..", "O.X..", "XX...", ".....", "....."});
    // The point is the last liberty of White's three corner stones, so all three leave the board
    // together.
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
    // White's stone would join the two at its left into a chain of three with no liberty. The same
    // point is open to Black, who takes those two stones by filling it.
    EXPECT_EQ(multi.Play(Board::At(2, 0), kWhite), PlayResult::kSuicide);
    EXPECT_EQ(multi.Play(Board::At(2, 0), kBlack), PlayResult::kOk);
    EXPECT_EQ(multi.LastCaptureCount(), 2);
}

TEST(Board, SimpleKoForbidsImmediateRetake) {
    Board b = FromAscii({".XO..", "XO.O.", ".XO..", ".....", "....."});
    EXPECT_EQ(b.Play(Board::At(2, 1), kBlack), PlayResult::kOk);
    EXPECT_EQ(b.LastCaptureCount(), 1);
    // One stone was taken by a lone stone whose only liberty is the point just emptied, which
    // makes that point the ko.
    EXPECT_EQ(b.KoPoint(), Board::At(1, 1));
    EXPECT_EQ(b.Play(Board::At(1, 1), kWhite), PlayResult::kKo);
    // A pass lifts the ban, so White may retake at once.
    b.Pass();
    EXPECT_EQ(b.Play(Board::At(1, 1), kWhite), PlayResult::kOk);
}

TEST(Board, SnapbackIsNotKo) {
    // White captures two black stones by playing into a snapback.
    Board b = FromAscii({"..XO.", "XXXO.", "OOOO.", ".....", "....."});
    EXPECT_EQ(b.Play(Board::At(1, 0), kWhite), PlayResult::kOk);  // throw-in, in atari
    // Black's stone joins the four already there, so taking a single stone makes no ko here. The
    // five now share one liberty, the point White has just lost.
    EXPECT_EQ(b.Play(Board::At(0, 0), kBlack), PlayResult::kOk);  // captures the throw-in
    EXPECT_EQ(b.LastCaptureCount(), 1);
    EXPECT_EQ(b.Play(Board::At(1, 0), kWhite), PlayResult::kOk);  // snapback takes five
    EXPECT_EQ(b.LastCaptureCount(), 5);
    EXPECT_EQ(b.KoPoint(), kNoPoint);
}

TEST(Board, OffBoardAndArrayRoundTrip) {
    Board b(9);
    // Column 9 is the first one outside a 9-line board, though the 19-wide array still has room
    // for it.
    EXPECT_EQ(b.Play(Board::At(9, 0), kBlack), PlayResult::kOffBoard);
    EXPECT_EQ(b.Play(kPass, kBlack), PlayResult::kOffBoard);
    b.Play(Board::At(3, 4), kBlack);
    b.Play(Board::At(8, 8), kWhite);
    const BoardArray a = b.ToArray();
    // Arrays keep the 19 stride on a small board, so (3, 4) is index 79.
    EXPECT_EQ(a[3 + 19 * 4], kBlack);
    EXPECT_EQ(a[8 + 19 * 8], kWhite);
    Board c;
    c.LoadArray(a, 9);
    // Loading sets the stones in array order rather than in the order played, so the hash must
    // depend on the position alone.
    EXPECT_EQ(c.Hash(), b.Hash());
    EXPECT_EQ(c.ToArray(), a);
}

// One drawn position, one black move and the liberties expected afterwards. The expected list can
// name chains of either colour, so it also covers opposing chains whose liberties the move
// changed.
struct LibertyCase {
    const char* name;
    std::vector<std::string> rows;
    int x, y;                                  // black plays here
    std::vector<std::array<int, 3>> expected;  // x, y, liberties of the chain there
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
// instead of its raw bytes.
void PrintTo(const LibertyCase& c, std::ostream* os) {
    *os << c.name;
}

class LibertyCountTest : public ::testing::TestWithParam<LibertyCase> {};

TEST_P(LibertyCountTest, ExactAfterTheMove) {
    const LibertyCase& c = GetParam();
    Board b = FromAscii(c.rows);
    // An assertion that ends the test, since the expected counts mean nothing if the move was
    // refused.
    ASSERT_EQ(b.Play(Board::At(c.x, c.y), kBlack), PlayResult::kOk);
    for (const auto& [x, y, libs] : c.expected) {
        EXPECT_EQ(b.Liberties(Board::At(x, y)), libs) << "at " << x << "," << y;
        EXPECT_EQ(b.InAtari(Board::At(x, y)), libs == 1) << "at " << x << "," << y;
    }
}

// In the first case Black at (2, 1) joins (1, 1), (3, 1) and (2, 2). The chain's liberties are
// three points above, one at each end, (1, 2) and (3, 2) beside the lower stone, and (2, 3) below
// it, 8 in all; (1, 2) touches two of the stones but counts once. The last argument names each
// test after its case, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Board, LibertyCountTest,
    ::testing::Values(
        // Two chains joined through a point they both touch keep their shared liberties once.
        LibertyCase{"MergeSharesLiberties", {".....", ".X.X.", "..X..", ".....", "....."}, 2, 1, {{2, 1, 8}}},
        // Four chains around one point: each pair shares a diagonal liberty.
        LibertyCase{"MergeOfFour", {".....", "..X..", ".X.X.", "..X..", "....."}, 2, 2, {{2, 2, 8}}},
        // A long chain joined by a single stone that adds no new liberty.
        LibertyCase{"MergeAddsNothingNew",
                    {"XXXX.", "O...O", "OOOOO", ".....", "....."},
                    4,
                    0,
                    {{0, 0, 3}, {0, 1, 8}}},
        // The captured point touches the capturing chain through three stones: it counts once.
        LibertyCase{"CaptureFreesAPointOncePerChain",
                    {".OX..", "OXOX.", "OX.X.", "OOX..", "....."},
                    2,
                    2,
                    {{2, 2, 6}, {2, 0, 2}, {0, 1, 3}, {1, 0, 1}}},
        // Taking a ko leaves the capturing stone with one liberty, the ko point.
        LibertyCase{"KoCaptureLeavesOneLiberty",
                    {".XO..", "XO.O.", ".XO..", ".....", "....."},
                    2,
                    1,
                    {{2, 1, 1}, {3, 1, 3}, {2, 0, 1}, {2, 2, 2}}},
        // Filling a chain's own second liberty leaves it in atari; the white stone it touches too.
        LibertyCase{"SelfAtari", {"XO...", "X.O..", "XO...", ".....", "....."}, 1, 1, {{0, 0, 1}, {1, 0, 1}}},
        // Capturing a chain along the whole side of a black chain.
        LibertyCase{"CaptureOfALongChain",
                    {"OOOO.", "XXXXX", ".....", ".....", "....."},
                    4,
                    0,
                    {{0, 1, 9}, {4, 0, 9}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The eye rules read point by point, for comparison with the board's neighbourhood codes.
bool TrueEyeByNeighbours(const Board& b, Point p, Color c) {
    if (b[p] != kEmpty) return false;
    // Every adjacent point must be the player's own stone or the border.
    for (int d : kNeighbourOffsets)
        if (b[p + d] != c && b[p + d] != kBorder) return false;
    int spoilt = 0;
    bool edge = false;
    for (int d : kDiagonalOffsets) {
        edge = edge || b[p + d] == kBorder;
        spoilt += b[p + d] == Opponent(c);
    }
    // Away from the edge one opposing diagonal stone is tolerated and two spoil the eye; with a
    // border diagonal, a single one is enough.
    return spoilt < (edge ? 1 : 2);
}

uint16_t NeighbourhoodByColours(const Board& b, Point p) {
    uint16_t code = 0;
    // Each of the eight points takes two bits, the i-th at bit 2 * i, filling the 16 bits exactly.
    // A black stone, colour 2, at i = 3 adds 2 << 6 = 128.
    for (int i = 0; i < 8; ++i) code |= uint16_t(b[p + kNeighbourhoodOffsets[i]] << (2 * i));
    return code;
}

TEST(Board, IncrementalChainsMatchRecomputationInRandomGames) {
    // The fixed seed makes every run play the same games, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int game = 0; game < 40; ++game) {
        const int size = game % 2 ? 9 : 19;
        Board b(size);
        Color c = kBlack;
        for (int move = 0; move < 300; ++move) {
            std::vector<Point> legal;
            for (int i = 0; i < b.EmptyCount(); ++i) {
                const Point p = b.EmptyAt(i);
                // Moves are gathered before one is played, since playing changes the list of empty
                // points. Leaving out true eyes keeps the players from filling their own eyes and
                // killing their chains.
                if (b.IsLegal(p, c) && !b.IsTrueEye(p, c)) legal.push_back(p);
            }
            if (legal.empty()) {
                b.Pass();
            } else {
                ASSERT_EQ(b.Play(legal[rng() % legal.size()], c), PlayResult::kOk);
            }
            c = Opponent(c);
            Board fresh;
            // The fresh board knows only the stones, so equal hashes show that the hash kept
            // through moves and captures has not drifted.
            fresh.LoadArray(b.ToArray(), size);
            ASSERT_EQ(fresh.Hash(), b.Hash());
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const Point p = Board::At(x, y);
                    int empty = 0;
                    for (int d : kNeighbourOffsets) empty += b[p + d] == kEmpty;
                    ASSERT_EQ(b.EmptyNeighbours(p), empty);
                    ASSERT_EQ(b.Neighbourhood(p), NeighbourhoodByColours(b, p));
                    for (Color player : {kBlack, kWhite})
                        ASSERT_EQ(b.IsTrueEye(p, player), TrueEyeByNeighbours(b, p, player));
                    // The checks above hold for empty points too; the ones below need a chain.
                    if (b[p] == kEmpty) continue;
                    const std::vector<Point> libs = LibertiesByFlood(b, p);
                    ASSERT_EQ(b.Liberties(p), int(libs.size()));
                    ASSERT_EQ(b.InAtari(p), libs.size() == 1);
                    // AtariLiberty is asked only of a chain with exactly one liberty, and
                    // OtherLiberty only of one with two. The latter is tried from both sides, so
                    // the order in which the flood fill lists them does not matter.
                    if (libs.size() == 1) {
                        ASSERT_EQ(b.AtariLiberty(p), libs[0]);
                    }
                    if (libs.size() == 2) {
                        ASSERT_EQ(b.OtherLiberty(p, libs[0]), libs[1]);
                        ASSERT_EQ(b.OtherLiberty(p, libs[1]), libs[0]);
                    }
                }
            }
            // Every point is black, white or empty, so a capture that updated one counter and not
            // another would break this sum.
            ASSERT_EQ(b.StoneCount(kBlack) + b.StoneCount(kWhite) + b.EmptyCount(), size * size);
        }
    }
}

}  // namespace
}  // namespace igo
