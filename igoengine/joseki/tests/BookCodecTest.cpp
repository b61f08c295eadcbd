/*
 * Checks that a packed book decodes to the tree it was made from, and that damaged or malformed
 * bytes are refused. Craft wraps hand-written nodes in an image with a valid checksum, so that a
 * test can reach the checks on the nodes themselves. Such images go in through JosekiBook::Load,
 * which also shows that a failed load leaves the book empty. The other tests start from the SGF
 * sources, which have to be readable from the working directory.
 */
#include "joseki/BookCodec.h"

#include <gtest/gtest.h>

#include <random>

#include "BookTestSupport.h"
#include "joseki/CornerFrame.h"
#include "joseki/Crc32.h"
#include "joseki/JosekiBook.h"

namespace igo::joseki {
namespace {

// The order of the children counts too, because it tells the main line from the variations.
bool SameTree(const BookNode& a, const BookNode& b) {
    if (a.point != b.point || a.colour != b.colour || a.children.size() != b.children.size()) return false;
    for (size_t i = 0; i < a.children.size(); ++i) {
        if (!SameTree(a.children[i], b.children[i])) return false;
    }
    return true;
}

// A node as stored: point, then colour | children << 2.
std::vector<uint8_t> Node(int point, int colour, int children) {
    // The shift binds tighter than the or: black with one child is 2 | (1 << 2) = 6.
    return {static_cast<uint8_t>(point), static_cast<uint8_t>(colour | children << 2)};
}

// A book image with a valid checksum around the given node bytes.
std::vector<uint8_t> Craft(std::vector<std::vector<uint8_t>> nodes, uint32_t nodeCount,
                           uint8_t version = kBookVersion) {
    std::vector<uint8_t> out = {'I', 'G', 'J', 'B', version};
    // The count goes out lowest byte first, so 2 becomes 2, 0, 0, 0. It is a parameter of its own
    // so that a case can claim more or fewer nodes than it holds.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(nodeCount >> (8 * i)));
    for (const auto& node : nodes) out.insert(out.end(), node.begin(), node.end());
    // The checksum covers all bytes before it, the header included.
    const uint32_t crc = Crc32(out.data(), out.size());
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(crc >> (8 * i)));
    return out;
}

std::vector<uint8_t> Craft(std::vector<std::vector<uint8_t>> nodes) {
    // The count is taken before the call, since the order in which a call's arguments are set up
    // is not fixed and the move could empty the vector first.
    const auto count = static_cast<uint32_t>(nodes.size());
    return Craft(std::move(nodes), count);
}

JosekiError LoadInto(JosekiBook& book, const std::vector<uint8_t>& bytes) {
    return book.Load(bytes.data(), bytes.size());
}

TEST(Crc32Test, MatchesTheStandardCheckValue) {
    const uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(Crc32(digits, sizeof digits), 0xCBF43926u);
}

TEST(BookCodecTest, TheSourceBookSurvivesPackingUnchanged) {
    const BookNode source = test::ReadSourceBook();
    std::vector<uint8_t> bytes;
    ASSERT_EQ(EncodeBook(source, bytes), JosekiError::kNone);
    BookNode decoded;
    ASSERT_EQ(DecodeBook(bytes.data(), bytes.size(), decoded), JosekiError::kNone);
    EXPECT_TRUE(SameTree(source, decoded));
}

TEST(BookCodecTest, EveryTruncationFailsAndLeavesTheBookEmpty) {
    const std::vector<uint8_t> bytes = test::PackedSourceBook();
    JosekiBook book;
    // The book starts out loaded, so the first failing load also has to clear it.
    ASSERT_EQ(LoadInto(book, bytes), JosekiError::kNone);
    for (size_t len = 0; len < bytes.size(); ++len) {
        ASSERT_NE(book.Load(bytes.data(), len), JosekiError::kNone) << len;
        ASSERT_EQ(book.LineCount(), 0);
    }
    EXPECT_EQ(book.Load(nullptr, 0), JosekiError::kTruncated);
}

// One bit is flipped in each byte, at a place that moves along: bit 0 in byte 0, bit 7 in byte 7,
// bit 0 again in byte 8.
TEST(BookCodecTest, EverySingleBitFlipIsDetected) {
    const std::vector<uint8_t> bytes = test::PackedSourceBook();
    JosekiBook book;
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::vector<uint8_t> damaged = bytes;
        damaged[i] ^= static_cast<uint8_t>(1u << (i % 8));
        ASSERT_NE(LoadInto(book, damaged), JosekiError::kNone) << i;
    }
}

TEST(BookCodecTest, GarbageIsRefused) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(20240531);
    JosekiBook book;
    for (int round = 0; round < 200; ++round) {
        std::vector<uint8_t> garbage(random() % 512);
        for (uint8_t& b : garbage) b = static_cast<uint8_t>(random());
        // Odd rounds of at least five bytes start with the right magic, so that not all the input
        // falls at that first check.
        if (round % 2 == 1 && garbage.size() >= 5) std::copy_n("IGJB\x01", 5, garbage.begin());
        EXPECT_NE(LoadInto(book, garbage), JosekiError::kNone);
    }
}

struct CraftedCase {
    const char* name;
    std::vector<uint8_t> bytes;
    JosekiError error;
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the raw
// bytes.
void PrintTo(const CraftedCase& c, std::ostream* os) {
    *os << c.name;
}

class CraftedBookTest : public testing::TestWithParam<CraftedCase> {};

TEST_P(CraftedBookTest, IsRefusedForTheRightReason) {
    JosekiBook book;
    EXPECT_EQ(LoadInto(book, GetParam().bytes), GetParam().error);
    EXPECT_EQ(book.PositionCount(), 0);
}

std::vector<CraftedCase> CraftedCases() {
    const int hoshi = LocalIndex(3, 3);
    std::vector<uint8_t> trailing = Craft({Node(0, kEmpty, 1), Node(hoshi, kBlack, 0)});
    // The extra byte comes after a complete image, and the expected answer is a structure error,
    // not a checksum error.
    trailing.push_back(0);
    std::vector<uint8_t> badMagic = Craft({Node(0, kEmpty, 1), Node(hoshi, kBlack, 0)});
    badMagic[0] = 'X';
    std::vector<std::vector<uint8_t>> tooDeep = {Node(0, kEmpty, 1)};
    // This makes 121 moves, one over the limit; the last one has no child. Move 101 returns to
    // point 0, which is taken, so kTooLarge can only come out if the depth is checked before the
    // moves are replayed.
    for (int i = 0; i <= kMaxLineLength; ++i)
        tooDeep.push_back(Node(i % kWindowPoints, kBlack, i < kMaxLineLength));
    return {
        {"BadMagic", badMagic, JosekiError::kBadMagic},
        {"BadVersion", Craft({Node(0, kEmpty, 0)}, 1, kBookVersion + 1), JosekiError::kBadVersion},
        {"NoNodes", Craft({}, 0), JosekiError::kBadStructure},
        {"CountBeyondLimit", Craft({Node(0, kEmpty, 0)}, kMaxNodes + 1), JosekiError::kTooLarge},
        {"CountBeyondData", Craft({Node(0, kEmpty, 0)}, 2), JosekiError::kTruncated},
        {"TrailingByte", trailing, JosekiError::kBadStructure},
        {"RootWithAMove", Craft({Node(hoshi, kBlack, 0)}), JosekiError::kBadStructure},
        {"ChildrenBeyondNodes", Craft({Node(0, kEmpty, 2), Node(hoshi, kBlack, 0)}),
         JosekiError::kBadStructure},
        {"NodesBeyondChildren", Craft({Node(0, kEmpty, 1), Node(hoshi, kBlack, 0), Node(0, kWhite, 0)}),
         JosekiError::kBadStructure},
        {"PointOutsideWindow", Craft({Node(0, kEmpty, 1), Node(kWindowPoints, kBlack, 0)}),
         JosekiError::kBadMove},
        {"EmptyColour", Craft({Node(0, kEmpty, 1), Node(hoshi, kEmpty, 0)}), JosekiError::kBadMove},
        {"ColourThree", Craft({Node(0, kEmpty, 1), Node(hoshi, 3, 0)}), JosekiError::kBadMove},
        {"OntoAStone", Craft({Node(0, kEmpty, 1), Node(hoshi, kBlack, 1), Node(hoshi, kWhite, 0)}),
         JosekiError::kIllegalMove},
        {"Suicide",
         Craft({Node(0, kEmpty, 1), Node(LocalIndex(1, 0), kBlack, 1), Node(LocalIndex(0, 1), kBlack, 1),
                Node(LocalIndex(0, 0), kWhite, 0)}),
         JosekiError::kIllegalMove},
        {"TooDeep", Craft(tooDeep), JosekiError::kTooLarge},
    };
}

// The case name becomes part of the test name, so it must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Cases, CraftedBookTest, testing::ValuesIn(CraftedCases()),
                         [](const testing::TestParamInfo<CraftedCase>& info) { return info.param.name; });

TEST(BookCodecTest, AcceptsABookOfOneCaptureLine) {
    // Black takes white's corner stone; the capture is part of the position.
    JosekiBook book;
    // Black moves twice running at the end, so loading must not insist on alternating colours.
    ASSERT_EQ(LoadInto(book, Craft({Node(0, kEmpty, 1), Node(LocalIndex(0, 0), kWhite, 1),
                                    Node(LocalIndex(1, 0), kBlack, 1), Node(LocalIndex(0, 1), kBlack, 0)})),
              JosekiError::kNone);
    EXPECT_EQ(book.LineCount(), 1);
    // Four nodes give three positions, since nothing follows the last move.
    EXPECT_EQ(book.PositionCount(), 3);
}

TEST(BookCodecTest, RefusesToPackWhatTheFormatCannotHold) {
    BookNode wide;
    // The loop runs up to and including the limit, which makes one child too many.
    for (int i = 0; i <= kMaxChildren; ++i)
        wide.children.push_back(BookNode{static_cast<uint8_t>(i), kBlack, {}});
    std::vector<uint8_t> bytes;
    EXPECT_EQ(EncodeBook(wide, bytes), JosekiError::kTooLarge);

    BookNode deep;
    BookNode* tip = &deep;
    for (int i = 0; i <= kMaxLineLength; ++i) {
        tip->children.push_back(BookNode{static_cast<uint8_t>(i % kWindowPoints), kBlack, {}});
        // The vector that holds tip does not grow again, so the pointer stays valid while the
        // chain gets longer below it.
        tip = &tip->children.back();
    }
    EXPECT_EQ(EncodeBook(deep, bytes), JosekiError::kTooLarge);
}

}  // namespace
}  // namespace igo::joseki
