#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Fixtures.h"
#include "core/tests/FloodLiberties.h"
#include "search/Nakade.h"
#include "search/Playout.h"
#include "search/Tactics.h"

namespace igo {
namespace {

using testing::FromRows;

// What LibertiesAfter counts, from scratch: p's empty neighbours, the opposing stones next to p
// it would capture, and the other liberties of the own chains it joins.
int LibertiesAfterByFlood(const Board& b, Point p, Color c) {
    std::vector<Point> libs;
    auto add = [&](Point q) {
        if (q != p && std::find(libs.begin(), libs.end(), q) == libs.end()) libs.push_back(q);
    };
    for (int d : kNeighbourOffsets) {
        const Point q = p + d;
        if (b[q] == kEmpty) add(q);
        if (b[q] == Opponent(c) && LibertiesByFlood(b, q).size() == 1) add(q);
        if (b[q] == c)
            for (Point lib : LibertiesByFlood(b, q)) add(lib);
    }
    return int(libs.size());
}

// Positions from the middle and the end of random playouts, both board sizes.
std::vector<Board> PlayoutPositions() {
    std::vector<Board> positions;
    for (int size : {9, 13}) {
        for (int moves : {20, 60, 150, 400}) {
            Board b(size);
            Rng rng(uint64_t(size * 1000 + moves));
            PlayoutOptions options;
            options.maxMoves = moves;
            RunPlayout(b, kBlack, kPass, rng, options);
            positions.push_back(b);
        }
    }
    return positions;
}

TEST(Tactics, LibertyQuestionsMatchAFloodFillInPlayoutPositions) {
    for (const Board& b : PlayoutPositions()) {
        for (int y = 0; y < b.Size(); ++y) {
            for (int x = 0; x < b.Size(); ++x) {
                const Point p = Board::At(x, y);
                if (b[p] == kEmpty) {
                    for (Color c : {kBlack, kWhite}) {
                        const int expected = LibertiesAfterByFlood(b, p, c);
                        for (int limit = 1; limit <= 5; ++limit)
                            ASSERT_EQ(LibertiesAfter(b, p, c, limit), std::min(expected, limit))
                                << x << "," << y;
                    }
                    continue;
                }
                const std::vector<Point> all = LibertiesByFlood(b, p);
                for (int max = 1; max <= 4; ++max) {
                    Point libs[4];
                    const int n = ChainLiberties(b, p, libs, max);
                    ASSERT_EQ(n, std::min(int(all.size()), max)) << x << "," << y;
                    for (int i = 0; i < n; ++i) {
                        ASSERT_NE(std::find(all.begin(), all.end(), libs[i]), all.end());
                        ASSERT_EQ(std::count(libs, libs + n, libs[i]), 1);
                    }
                }
            }
        }
    }
}

TEST(Tactics, LibertiesAfterCountsMergedChainsAndCaptures) {
    const Board b = FromRows({
        ".X.......",
        "XO.......",
        ".X.......",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
    });
    // Black at (2,1) captures the white stone: the captured point is a liberty.
    EXPECT_EQ(LibertiesAfter(b, Board::At(2, 1), kBlack, 8), 4);
    // White at (0,0) would have no liberty and capture nothing.
    EXPECT_EQ(LibertiesAfter(b, Board::At(0, 0), kWhite, 8), 0);
    // White at (2,1) joins the stone at (1,1): liberties (3,1), (2,0), (2,2).
    EXPECT_EQ(LibertiesAfter(b, Board::At(2, 1), kWhite, 8), 3);
    EXPECT_EQ(ChainSizeAfter(b, Board::At(2, 1), kWhite), 2);
}

TEST(Tactics, SelfAtariCountsTheStonesItWouldLose) {
    const Board b = FromRows({
        ".OX......",
        "OX.......",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
    });
    // White (0,0) joins both white stones into a chain of three with (0,2) as its only liberty.
    EXPECT_TRUE(IsSelfAtari(b, Board::At(0, 0), kWhite, 2));
    EXPECT_TRUE(IsSelfAtari(b, Board::At(0, 0), kWhite, 3));
    EXPECT_FALSE(IsSelfAtari(b, Board::At(0, 0), kWhite, 4));
    EXPECT_FALSE(IsSelfAtari(b, Board::At(0, 2), kWhite, 1));
}

TEST(Tactics, AtariRepliesCaptureTheLastMoveOrSaveTheChainItAttacks) {
    // White just played (3,0): the black stone (2,0) is in atari, and so is the white stone.
    const Board b = FromRows({
        ".OXOX....",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".......O.",
        ".........",
    });
    ReplyList replies;
    AtariReplies(b, Board::At(3, 0), kBlack, replies);
    ASSERT_EQ(replies.Count(), 2);
    const bool captureFirst = replies[0] == Board::At(3, 1);
    EXPECT_EQ(replies[captureFirst ? 0 : 1], Board::At(3, 1));
    EXPECT_EQ(replies[captureFirst ? 1 : 0], Board::At(2, 1));
    // Nothing to answer after a quiet move far away.
    ReplyList none;
    AtariReplies(b, Board::At(7, 7), kBlack, none);
    EXPECT_TRUE(none.Empty());
}

bool Contains(const ReplyList& list, Point p) {
    for (int i = 0; i < list.Count(); ++i)
        if (list[i] == p) return true;
    return false;
}

TEST(Tactics, LowLibertyRepliesExtendAnOwnChainAndChaseTheLastMove) {
    // White just played (2,1) next to the black pair, leaving it two liberties, (0,1) and (1,2).
    const Board b = FromRows({
        "OXO......",
        ".XO......",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
    });
    ReplyList replies;
    LowLibertyReplies(b, Board::At(2, 1), kBlack, replies);
    // (1,2) takes the pair to four liberties, (0,1) to three by capturing the corner stone.
    EXPECT_TRUE(Contains(replies, Board::At(1, 2)));
    EXPECT_TRUE(Contains(replies, Board::At(0, 1)));
    // The white chain of two has three liberties: nothing to chase.
    EXPECT_EQ(replies.Count(), 2);

    // A lone white stone on the edge with two liberties: the atari from the open side drives
    // it along the edge where it reaches two liberties only.
    const Board edge = FromRows({
        "...O.....",
        "...X.....",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
    });
    ReplyList chase;
    LowLibertyReplies(edge, Board::At(3, 0), kBlack, chase);
    EXPECT_TRUE(Contains(chase, Board::At(2, 0)));
    EXPECT_TRUE(Contains(chase, Board::At(4, 0)));
}

struct NakadeCase {
    const char* name;
    std::vector<std::string> rows;
    Point last;
    Point vital;  // kPass: none
};

class NakadeTest : public ::testing::TestWithParam<NakadeCase> {};

TEST_P(NakadeTest, FindsTheMiddleOfAWalledThreePointSpace) {
    const NakadeCase& c = GetParam();
    const Board b = FromRows(c.rows);
    for (Color toMove : {kBlack, kWhite}) {
        EXPECT_EQ(NakadeVitalPoint(b, c.last, toMove), c.vital) << c.name << " colour " << int(toMove);
    }
}

const std::vector<std::string> kWalledRows = {
    "...XO....", "XXXXO....", "OOOOO....", ".........", ".........",
    ".........", ".........", ".........", ".........",
};

INSTANTIATE_TEST_SUITE_P(Spaces, NakadeTest,
                         ::testing::Values(
                             // Straight three in the corner behind a black wall.
                             NakadeCase{"straight", kWalledRows, Board::At(3, 0), Board::At(1, 0)},
                             // The same space touching a white stone too is not walled in.
                             NakadeCase{"two colours",
                                        {"...O.....", "XXXX.....", ".........", ".........", ".........",
                                         ".........", ".........", ".........", "........."},
                                        Board::At(3, 0),
                                        kPass},
                             // Bent three: the corner point is the middle.
                             NakadeCase{"bent",
                                        {"..X......", ".XX......", "XX.......", ".........", ".........",
                                         ".........", ".........", ".........", "........."},
                                        Board::At(2, 0),
                                        Board::At(0, 0)},
                             // Four empty points are no three-point space.
                             NakadeCase{"four",
                                        {"....X....", "XXXXX....", ".........", ".........", ".........",
                                         ".........", ".........", ".........", "........."},
                                        Board::At(4, 0),
                                        kPass},
                             // The last move touches the middle point itself.
                             NakadeCase{"next to the middle",
                                        {"...X.....", "XXXX.....", ".........", ".........", ".........",
                                         ".........", ".........", ".........", "........."},
                                        Board::At(1, 1),
                                        Board::At(1, 0)},
                             // Two points only.
                             NakadeCase{"two",
                                        {"..X......", "XXX......", ".........", ".........", ".........",
                                         ".........", ".........", ".........", "........."},
                                        Board::At(2, 0),
                                        kPass},
                             // Three in a row with a fourth point on the middle: a T of four.
                             NakadeCase{"T of four",
                                        {"...X.....", "X.XX.....", ".X.......", ".........", ".........",
                                         ".........", ".........", ".........", "........."},
                                        Board::At(3, 0),
                                        kPass}),
                         [](const ::testing::TestParamInfo<NakadeCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) ch = ch == ' ' ? '_' : ch;
                             return name;
                         });

}  // namespace
}  // namespace igo
