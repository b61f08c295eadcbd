// The book itself: every line is legal Go, stays in its corner, and the book is big
// enough to be of use in the opening.
#include <gtest/gtest.h>

#include "BookTestSupport.h"
#include "core/Board.h"
#include "joseki/JosekiBook.h"

namespace igo::joseki {
namespace {

// Writes a line as SGF moves, such as " B[pd] W[qf]", for the failure messages. The leading space
// is why those messages end in "of" without one.
std::string Describe(const std::vector<const BookNode*>& line) {
    std::string text;
    for (const BookNode* move : line) {
        const BoardPoint p = test::kBookFrame.ToBoard(move->point);
        text += move->colour == kBlack ? " B[" : " W[";
        text += static_cast<char>('a' + p.x);
        text += static_cast<char>('a' + p.y);
        text += ']';
    }
    return text;
}

TEST(BookContentTest, EveryLineIsLegalUnderTheEnginesRules) {
    const BookNode root = test::ReadSourceBook();
    test::ForEachLine(root, [](const std::vector<const BookNode*>& line) {
        // Each line gets a fresh board, so openings shared by several lines are replayed for each
        // of them.
        igo::Board board;
        for (size_t i = 0; i < line.size(); ++i) {
            const BoardPoint p = test::kBookFrame.ToBoard(line[i]->point);
            // A failed ASSERT returns from the lambda only: the rest of this line is dropped and
            // the next lines are still checked.
            ASSERT_EQ(board.Play(igo::Board::At(p.x, p.y), igo::Color(line[i]->colour)), igo::PlayResult::kOk)
                << "move " << i + 1 << " of" << Describe(line);
        }
    });
}

TEST(BookContentTest, EveryLineStaysInTheUpperRightCornerWindow) {
    const BookNode root = test::ReadSourceBook();
    test::ForEachLine(root, [](const std::vector<const BookNode*>& line) {
        for (const BookNode* move : line) {
            const BoardPoint p = test::kBookFrame.ToBoard(move->point);
            // The ten lines nearest the edges are x from 9 to 18 and y from 0 to 9.
            EXPECT_GE(p.x, kBoardLines - kWindow) << Describe(line);
            EXPECT_LT(p.y, kWindow) << Describe(line);
        }
    });
}

// The format does not ask for this; it is a rule of the source book. Lookup swaps colours, so
// lines that open with black also serve corners that white opened.
TEST(BookContentTest, EveryLineOpensWithBlackAndAlternatesColours) {
    const BookNode root = test::ReadSourceBook();
    test::ForEachLine(root, [](const std::vector<const BookNode*>& line) {
        for (size_t i = 0; i < line.size(); ++i) {
            EXPECT_EQ(line[i]->colour, i % 2 == 0 ? kBlack : kWhite)
                << "move " << i + 1 << " of" << Describe(line);
        }
    });
}

TEST(BookContentTest, TheBookHoldsAtLeastFortyLinesAndThreeHundredPositions) {
    const std::vector<uint8_t> bytes = test::PackedSourceBook();
    JosekiBook book;
    // The counts are taken after packing and loading, so they speak for the book as it is used.
    ASSERT_EQ(book.Load(bytes.data(), bytes.size()), JosekiError::kNone);
    EXPECT_GE(book.LineCount(), 40);
    EXPECT_GE(book.PositionCount(), 300);
}

}  // namespace
}  // namespace igo::joseki
