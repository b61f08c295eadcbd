/*
 * Tests how a candidate move is turned into one feature value per group, and how the surroundings
 * of a point become a pattern id. Positions are rows of text indexed [y][x], which FromRows turns
 * into boards. The pattern tests put one position through View to get its sixteen turned, mirrored
 * and recoloured forms and compare the codes. The tactical tests run a table of positions through
 * ExtractFeatures and look at a single group in each.
 */
#include <gtest/gtest.h>

#include <set>

#include "Fixtures.h"
#include "search/MoveFeatures.h"

namespace igo {
namespace {

using testing::FromRows;

// White (2,5) has two liberties, (2,4) and (3,5): black's atari at (2,4) starts a ladder up
// and to the right; a white stone at (6,1) breaks it.
const std::vector<std::string> kLadder = {
    ".........", ".........", ".........", ".........", ".........",
    ".XO......", "..XX.....", ".........", ".........",
};

// One of the eight symmetries of a 9x9 board (bit 2 mirrors, bits 0-1 quarter turns), and the
// colour swap.
struct View {
    int symmetry = 0;
    bool swapColours = false;

    // Changes x and y in place, mirror first and then the turns, for coordinates 0 to 8. With
    // symmetry 5, (2,4) is mirrored to (6,4) and one turn makes that (4,6).
    void Map(int& x, int& y) const {
        if (symmetry & 4) x = 8 - x;
        for (int turn = 0; turn < (symmetry & 3); ++turn) {
            // Both new values need the old pair, so neither may be stored before the other is
            // worked out.
            const int nx = 8 - y, ny = x;
            x = nx;
            y = ny;
        }
    }
    // Map is one-to-one on the 9x9 points, so each cell of the result is written exactly once. The
    // input needs nine rows of nine characters.
    std::vector<std::string> Rows(const std::vector<std::string>& rows) const {
        std::vector<std::string> out(9, std::string(9, '.'));
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                char c = rows[size_t(y)][size_t(x)];
                if (swapColours && c != '.') c = c == 'X' ? 'O' : 'X';
                int tx = x, ty = y;
                Map(tx, ty);
                out[size_t(ty)][size_t(tx)] = c;
            }
        }
        return out;
    }
    // Goes through the same Map as Rows, so the point keeps its place relative to the stones.
    Point At(int x, int y) const {
        Map(x, y);
        return Board::At(x, y);
    }
    // The side to move has to swap along with the stones, or own and enemy stones would change
    // roles in the code.
    Color Mover(Color c) const { return swapColours ? Opponent(c) : c; }
};

// Fills (2,4), which leaves white (2,5) with (3,5) as its last liberty.
std::vector<std::string> AfterBlackAtari() {
    std::vector<std::string> rows = kLadder;
    rows[4][2] = 'X';
    return rows;
}

TEST(MoveFeatures, ThePatternIdIsTheSameUnderEverySymmetryAndTheColourSwap) {
    // Points next to a chain in atari, at the edge, and in the open.
    const std::vector<std::pair<int, int>> points = {{3, 5}, {1, 4}, {0, 5}, {3, 4}};
    std::set<uint32_t> ids;
    for (const auto& [x, y] : points) {
        std::set<uint32_t> raw, canonical;
        for (int symmetry = 0; symmetry < 8; ++symmetry) {
            for (bool swap : {false, true}) {
                const View view{symmetry, swap};
                const Board b = FromRows(view.Rows(AfterBlackAtari()));
                const uint32_t code = PatternCode(b, view.At(x, y), view.Mover(kWhite));
                raw.insert(code);
                canonical.insert(CanonicalPattern(code));
            }
        }
        // Gives the next check its meaning: if the views did not change the raw code, a single
        // canonical id would prove nothing.
        EXPECT_GT(raw.size(), 1u) << "the point's shape should look different from different sides";
        EXPECT_EQ(canonical.size(), 1u) << "point " << x << "," << y;
        ids.insert(*canonical.begin());
    }
    // A canonical form that sent everything to one id would pass the loop above, so the four
    // points must also give four ids.
    EXPECT_EQ(ids.size(), points.size()) << "different shapes must keep different ids";
}

TEST(MoveFeatures, ThePatternMarksAdjacentChainsInAtari) {
    const Board b = FromRows(AfterBlackAtari());
    const uint32_t code = PatternCode(b, Board::At(3, 5), kWhite);
    // The bits from 16 up hold the atari marks, bit 1 being the west. The black pair below has
    // several liberties and sets no bit. In kLadder white (2,5) still has two liberties, so all
    // the marks are 0.
    EXPECT_EQ(code >> 16, 1u << 1) << "only the west neighbour, white (2,5), is in atari";
    EXPECT_EQ(PatternCode(FromRows(kLadder), Board::At(3, 5), kWhite) >> 16, 0u);
}

struct TacticalCase {
    // Becomes the end of the GoogleTest test name, so it must be unique in the table and free of
    // spaces and punctuation.
    const char* name;
    std::vector<std::string> rows;
    Color toMove;
    std::pair<int, int> move;
    std::pair<int, int> lastMove;  // {-1, -1}: none
    FeatureGroup group;
    uint32_t expected;
};

class TacticalFeature : public ::testing::TestWithParam<TacticalCase> {};

TEST_P(TacticalFeature, IsRecognised) {
    const TacticalCase& t = GetParam();
    const Board b = FromRows(t.rows);
    MoveContext context;
    // A negative x leaves the context at its default, which the noLastMove case expects to read as
    // kAbsent.
    if (t.lastMove.first >= 0) context.lastMove = Board::At(t.lastMove.first, t.lastMove.second);
    const MoveFeatures f = ExtractFeatures(b, Board::At(t.move.first, t.move.second), t.toMove, context);
    EXPECT_EQ(f.value[size_t(t.group)], t.expected) << FeatureGroupName(t.group);
}

// Takes the rows by value, so the shared constants stay as they are for the other cases.
std::vector<std::string> WithBreaker(std::vector<std::string> rows) {
    rows[1][6] = 'O';
    return rows;
}

// Black stands on three sides of white (1,1), so (2,1) is its last liberty.
const std::vector<std::string> kWhiteStoneInAtari = {
    ".X.......", "XO.......", ".X.......", ".........", ".........",
    ".........", ".........", ".........", ".........",
};
// Black (1,0) is in atari; white (1,1), next to it, can be taken at (1,2).
const std::vector<std::string> kCaptureThatSaves = {
    ".XO......", "XOX......", ".........", ".........", ".........",
    ".........", ".........", ".........", ".........",
};
// Black (4,4) in atari, free to run down.
const std::vector<std::string> kOpenAtari = {
    ".........", ".........", ".........", "....O....", "...OXO...",
    ".........", ".........", ".........", ".........",
};
// Black (1,0) next to two white stones.
const std::vector<std::string> kCorner = {
    ".X.......", ".O.......", ".........", ".........", ".........",
    ".........", ".........", ".........", ".........",
};
// Black at (0,0) joins (1,0) into a chain of two whose only liberty is (0,1).
const std::vector<std::string> kCornerChain = {
    ".XO......", ".O.......", ".........", ".........", ".........",
    ".........", ".........", ".........", ".........",
};
const std::vector<std::string> kEmpty(9, ".........");

// Many cases share a position and differ in one thing, so that this alone explains the other
// value. Taking (1,1) changes from kCapture to kCaptureLastMove once it is the last move. Black
// (4,5) in kOpenAtari gains the liberties (3,5), (5,5) and (4,6), hence kEscapeToThree, while
// white there has no chain to save. Atari from (3,5) lets white run out through (2,4), so it is
// escapable even without the breaker. Lines count from 0 at the edge.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, TacticalFeature,
    ::testing::Values(
        TacticalCase{"capture", kWhiteStoneInAtari, kBlack, {2, 1}, {-1, -1}, kCaptureGroup, kCapture},
        TacticalCase{
            "captureLast", kWhiteStoneInAtari, kBlack, {2, 1}, {1, 1}, kCaptureGroup, kCaptureLastMove},
        TacticalCase{
            "captureSaves", kCaptureThatSaves, kBlack, {1, 2}, {-1, -1}, kCaptureGroup, kCaptureSavesChain},
        TacticalCase{"noCapture", kWhiteStoneInAtari, kBlack, {3, 3}, {-1, -1}, kCaptureGroup, kAbsent},
        TacticalCase{"escapeOpen", kOpenAtari, kBlack, {4, 5}, {-1, -1}, kEscapeGroup, kEscapeToThree},
        TacticalCase{
            "escapeCaught", AfterBlackAtari(), kWhite, {3, 5}, {-1, -1}, kEscapeGroup, kEscapeLadderCaught},
        TacticalCase{"escapeBroken",
                     WithBreaker(AfterBlackAtari()),
                     kWhite,
                     {3, 5},
                     {-1, -1},
                     kEscapeGroup,
                     kEscapeLadderFails},
        TacticalCase{"noEscape", kOpenAtari, kWhite, {4, 5}, {-1, -1}, kEscapeGroup, kAbsent},
        TacticalCase{"atariLadder", kLadder, kBlack, {2, 4}, {-1, -1}, kAtariGroup, kAtariCaptures},
        TacticalCase{
            "atariBroken", WithBreaker(kLadder), kBlack, {2, 4}, {-1, -1}, kAtariGroup, kAtariEscapable},
        TacticalCase{"atariWrongSide", kLadder, kBlack, {3, 5}, {-1, -1}, kAtariGroup, kAtariEscapable},
        TacticalCase{"selfAtariOne", kCorner, kWhite, {0, 0}, {-1, -1}, kSelfAtariGroup, kSelfAtariOne},
        TacticalCase{
            "selfAtariChain", kCornerChain, kBlack, {0, 0}, {-1, -1}, kSelfAtariGroup, kSelfAtariChain},
        TacticalCase{"twoLiberties", kCorner, kBlack, {0, 1}, {-1, -1}, kSelfAtariGroup, kAbsent},
        TacticalCase{"edgeInTheOpen", kEmpty, kBlack, {0, 4}, {-1, -1}, kLineGroup, LineValue(0, true)},
        TacticalCase{"edgeNearStones", kCorner, kBlack, {0, 3}, {-1, -1}, kLineGroup, LineValue(0, false)},
        TacticalCase{"centre", kEmpty, kBlack, {4, 4}, {-1, -1}, kLineGroup, LineValue(4, true)},
        TacticalCase{"nextToLast", kCorner, kBlack, {2, 1}, {1, 1}, kLastDistanceGroup, 2},
        TacticalCase{"knightFromLast", kCorner, kBlack, {2, 3}, {1, 1}, kLastDistanceGroup, 5},
        TacticalCase{"noLastMove", kCorner, kBlack, {2, 3}, {-1, -1}, kLastDistanceGroup, kAbsent}),
    [](const ::testing::TestParamInfo<TacticalCase>& info) { return std::string(info.param.name); });

// The tested values fit dx + dy + max(dx, dy): steps of 1 and 2 give 1 + 2 + 2 = 5, and a diagonal
// step gives 3. The far corners of a 19x19 board would give 54 and land in the last bucket,
// kDistanceValues - 1. A pass has no distance.
TEST(MoveFeatures, DistancesGrowWithBothCoordinatesAndStopAtTheLastBucket) {
    EXPECT_EQ(DistanceValue(Board::At(3, 3), Board::At(4, 5)), 5u);
    EXPECT_EQ(DistanceValue(Board::At(3, 3), Board::At(4, 4)), 3u);
    EXPECT_EQ(DistanceValue(Board::At(0, 0), Board::At(18, 18)), uint32_t(kDistanceValues - 1));
    EXPECT_EQ(DistanceValue(Board::At(3, 3), kPass), kAbsent);
}

}  // namespace
}  // namespace igo
