/*
 * Tests the lookup on whole boards, mostly with the source book. The fixture loads the tree and
 * the packed book once, and its tests compare what Candidates returns with what the tree holds.
 * Positions are replayed on the engine's own board, not on the one used for the corner window, so
 * the two must agree on captures. The symmetries are built from turns and mirrors instead of
 * CornerFrame, so that a mistake in the frames is not repeated in the expected results.
 */
#include "joseki/JosekiBook.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "BookTestSupport.h"
#include "core/Board.h"
#include "joseki/BookCodec.h"

namespace igo::joseki {
namespace {

using Cells = std::array<uint8_t, kBoardPoints>;
using MoveRanks = std::map<int, int>;  // (y << 8) | x -> rank

// The eight symmetries of the board: k quarter turns, then a mirror if k >= 4.
BoardPoint Symmetry(int k, BoardPoint p) {
    // A turn takes (15, 3) to (18 - 3, 15) = (15, 15), from the upper-right corner to the
    // lower-right one.
    for (int turn = 0; turn < k % 4; ++turn) p = {kBoardLines - 1 - p.y, p.x};
    if (k >= 4) p.x = kBoardLines - 1 - p.x;
    return p;
}

int Encode(BoardPoint p) {
    return (p.y << 8) | p.x;
}
BoardPoint Decode(int move) {
    // The low byte is x and the rest is y: 783 gives x = 15 and y = 3.
    return {move & 0xFF, move >> 8};
}

Cells Transformed(const Cells& board, int k, bool swapColours) {
    Cells out{};
    for (int y = 0; y < kBoardLines; ++y) {
        for (int x = 0; x < kBoardLines; ++x) {
            const BoardPoint p = Symmetry(k, {x, y});
            uint8_t stone = board[x + kBoardLines * y];
            if (swapColours && stone != kEmpty) stone = Opponent(stone);
            out[p.x + kBoardLines * p.y] = stone;
        }
    }
    return out;
}

// The book moves placed in the book's corner with the engine's own rules.
Cells Replay(const std::vector<const BookNode*>& path) {
    igo::Board board;
    for (const BookNode* move : path) {
        const BoardPoint p = test::kBookFrame.ToBoard(move->point);
        // This has to be EXPECT, because ASSERT can only be used in a function that returns
        // nothing.
        EXPECT_EQ(board.Play(igo::Board::At(p.x, p.y), igo::Color(move->colour)), igo::PlayResult::kOk);
    }
    return board.ToArray();
}

MoveRanks AsMap(const std::vector<JosekiMove>& moves) {
    MoveRanks map;
    for (const JosekiMove& m : moves) {
        // Emplace reports false for a key already present, which catches a point that was not
        // merged.
        EXPECT_TRUE(map.emplace(m.move, m.rank).second) << "point listed twice: " << m.move;
    }
    return map;
}

bool InUpperLeftQuadrant(int move) {
    return (move & 0xFF) < kWindow && (move >> 8) < kWindow;
}

int UpperRightCount(const MoveRanks& found) {
    int n = 0;
    // Windows of ten lines on a board of 19 overlap on the middle line, so a move there counts
    // whichever corner gave it.
    for (const auto& [move, rank] : found)
        n += (move & 0xFF) >= kBoardLines - kWindow && (move >> 8) < kWindow;
    return n;
}

void Put(Cells& board, const char* sgfPoint, uint8_t colour) {
    const BoardPoint p = Decode(test::EncodedSgfMove(sgfPoint));
    // The cell is set directly, without the rules of play, so nothing is ever captured.
    board[p.x + kBoardLines * p.y] = colour;
}

// Black's 4-4 point and white's low approach in the upper-right corner.
Cells HoshiAndApproach() {
    Cells board{};
    Put(board, "pd", kBlack);
    Put(board, "qf", kWhite);
    return board;
}

class JosekiBookTest : public testing::Test {
  protected:
    // The tree and the book are built once for the suite, since reading and packing the sources is
    // repeated work; the tests only read them.
    static void SetUpTestSuite() {
        s_root = new BookNode(test::ReadSourceBook());
        s_book = new JosekiBook;
        const std::vector<uint8_t> bytes = test::PackedSourceBook();
        ASSERT_EQ(s_book->Load(bytes.data(), bytes.size()), JosekiError::kNone);
    }
    static void TearDownTestSuite() {
        delete s_book;
        delete s_root;
    }

    static MoveRanks CandidatesOf(const Cells& board, int colour) {
        return AsMap(s_book->Candidates(board.data(), colour));
    }

    static BookNode* s_root;
    static JosekiBook* s_book;
};

BookNode* JosekiBookTest::s_root = nullptr;
JosekiBook* JosekiBookTest::s_book = nullptr;

TEST_F(JosekiBookTest, AnEmptyBoardGivesTheFiveStartsInEveryCorner) {
    // 4-4, 3-4, 3-3, 5-3, 5-4 from the corner, both ways round where they differ.
    const std::vector<std::pair<int, int>> starts = {{3, 3}, {2, 3}, {3, 2}, {2, 2},
                                                     {4, 2}, {2, 4}, {4, 3}, {3, 4}};
    std::set<int> expected;
    for (const auto& [a, b] : starts) {
        for (bool right : {false, true}) {
            for (bool bottom : {false, true}) {
                // Eight points in each of four corners make 32 moves, with no point shared between
                // corners.
                expected.insert(Encode({right ? kBoardLines - 1 - a : a, bottom ? kBoardLines - 1 - b : b}));
            }
        }
    }
    const Cells empty{};
    // The source lines open with black, so white's answers here come from the windows with colours
    // swapped.
    for (int colour : {kBlack, kWhite}) {
        const MoveRanks found = CandidatesOf(empty, colour);
        std::set<int> points;
        for (const auto& [move, rank] : found) points.insert(move);
        EXPECT_EQ(points, expected) << "colour " << colour;
        EXPECT_EQ(found.at(Encode({3, 3})), 0) << "the 4-4 point is the main line";
    }
}

TEST_F(JosekiBookTest, EveryBookPositionFindsItsContinuationsUnderEverySymmetryAndColourSwap) {
    int checked = 0;
    test::ForEachNode(*s_root, [&](const std::vector<const BookNode*>& path, const BookNode& node) {
        const Cells board = Replay(path);
        // A node may have continuations of both colours, and a lookup serves one colour only, so
        // each colour is asked for separately.
        std::set<int> colours;
        for (const BookNode& child : node.children) colours.insert(child.colour);
        for (int colour : colours) {
            const MoveRanks base = CandidatesOf(board, colour);
            for (size_t rank = 0; rank < node.children.size(); ++rank) {
                const BookNode& child = node.children[rank];
                if (child.colour != colour) continue;
                const int move = test::EncodedMove(test::kBookFrame, child.point);
                ASSERT_TRUE(base.count(move)) << "line of " << path.size() << " moves misses move " << move;
                // The rank may be better than the child's own place, because the same point can
                // also come up through another frame, and the lower rank is kept.
                EXPECT_LE(base.at(move), static_cast<int>(rank));
            }
            for (int k = 0; k < 8; ++k) {
                for (bool swapColours : {false, true}) {
                    MoveRanks expected;
                    // The whole answer is carried over, ranks and the starts of the three empty
                    // corners included, because a symmetry only moves the corners around.
                    for (const auto& [move, rank] : base) expected[Encode(Symmetry(k, Decode(move)))] = rank;
                    const int toMove = swapColours ? Opponent(static_cast<uint8_t>(colour)) : colour;
                    ASSERT_EQ(CandidatesOf(Transformed(board, k, swapColours), toMove), expected)
                        << "symmetry " << k << (swapColours ? " with colours swapped" : "") << " after "
                        << path.size() << " moves";
                    ++checked;
                }
            }
        }
    });
    // Without this the test would also pass on an empty tree, where nothing is compared.
    EXPECT_GT(checked, 0);
}

TEST_F(JosekiBookTest, ACornerOutsideTheBookGivesNothing) {
    Cells board{};
    board[1 + kBoardLines * 1] = kBlack;  // the 2-2 point of the upper-left corner
    for (int colour : {kBlack, kWhite}) {
        const MoveRanks found = CandidatesOf(board, colour);
        // The lone stone matches no book position, so three corners with eight starts each remain:
        // 3 * 8 = 24.
        EXPECT_EQ(found.size(), 24u) << "the three other corners still give their starts";
        for (const auto& [move, rank] : found) EXPECT_FALSE(InUpperLeftQuadrant(move)) << move;
    }
}

TEST_F(JosekiBookTest, AnExtraStoneInTheCornerSpoilsTheMatch) {
    Cells board = HoshiAndApproach();
    // The approach must be found first, or the zeros below would prove nothing about the stray
    // stone.
    ASSERT_GT(UpperRightCount(CandidatesOf(board, kBlack)), 0)
        << "the approach to the 4-4 point is in the book";
    Put(board, "rb", kWhite);  // a stray stone at the 2-2 point
    // Only the upper right is counted, since the three empty corners go on giving their starts.
    EXPECT_EQ(UpperRightCount(CandidatesOf(board, kBlack)), 0);
    EXPECT_EQ(UpperRightCount(CandidatesOf(board, kWhite)), 0);
}

TEST_F(JosekiBookTest, OnlyTheColourToMoveGetsContinuations) {
    // After black's 4-4 point and white's approach every book move is black's.
    EXPECT_EQ(UpperRightCount(CandidatesOf(HoshiAndApproach(), kWhite)), 0);
}

TEST_F(JosekiBookTest, RefusesBadArguments) {
    const Cells empty{};
    EXPECT_TRUE(s_book->Candidates(empty.data(), kEmpty).empty());
    EXPECT_TRUE(s_book->Candidates(empty.data(), 3).empty());
    EXPECT_TRUE(s_book->Candidates(nullptr, kBlack).empty());
    Cells odd{};
    // A cell of 7 is neither empty nor a stone. Window copies it unchanged even when swapping
    // colours, so no book position can match.
    odd.fill(7);
    EXPECT_TRUE(s_book->Candidates(odd.data(), kBlack).empty());
}

TEST(JosekiBookLimitTest, KeepsAtMostEightyCandidatesMainLinesFirst) {
    BookNode root;
    for (int i = 0; i < kMaxChildren; ++i) {
        // The points fill rows of eight from the corner. Child 1 is (1, 0) and child 8 is (0, 1),
        // and the reflected frame puts each on the other, so both points end up with the better
        // rank.
        root.children.push_back(BookNode{static_cast<uint8_t>(LocalIndex(i % 8, i / 8)), kBlack, {}});
    }
    std::vector<uint8_t> bytes;
    ASSERT_EQ(EncodeBook(root, bytes), JosekiError::kNone);
    JosekiBook book;
    ASSERT_EQ(book.Load(bytes.data(), bytes.size()), JosekiError::kNone);
    const Cells empty{};
    const std::vector<JosekiMove> moves = book.Candidates(empty.data(), kBlack);
    // The four corners together offer more points than the limit, so the list is cut to exactly
    // that many.
    ASSERT_EQ(moves.size(), static_cast<size_t>(JosekiBook::kMaxCandidates));
    for (size_t i = 1; i < moves.size(); ++i) EXPECT_LE(moves[i - 1].rank, moves[i].rank);
    // The first child is the corner point itself. It is its own reflection, so each corner adds
    // one move of rank 0, and the sort puts these four in front.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(moves[i].rank, 0) << "each corner's 1-1 point is a main line";
}

TEST(JosekiBookLoadTest, AFailedLoadEmptiesALoadedBook) {
    JosekiBook book;
    const std::vector<uint8_t> bytes = test::PackedSourceBook();
    ASSERT_EQ(book.Load(bytes.data(), bytes.size()), JosekiError::kNone);
    const Cells empty{};
    // The book has to give moves before the bad load, or finding none afterwards would show
    // nothing.
    ASSERT_FALSE(book.Candidates(empty.data(), kBlack).empty());
    // The magic, the version byte and two bytes of the four-byte node count: the data ends inside
    // the header.
    const uint8_t garbage[] = {'I', 'G', 'J', 'B', 1, 0, 0};
    EXPECT_EQ(book.Load(garbage, sizeof garbage), JosekiError::kTruncated);
    EXPECT_TRUE(book.Candidates(empty.data(), kBlack).empty());
    EXPECT_EQ(book.LineCount(), 0);
    EXPECT_EQ(book.PositionCount(), 0);
}

}  // namespace
}  // namespace igo::joseki
