// Records loaded from outside may hold anything. Loading them the way the record screen does
// (start position, empty record, entries 1..n, head entry, replay to the end) never reads out
// of bounds; the replay stops at the first move that is not legal and cuts the record there.

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <utility>

#include "EngineHarness.h"

namespace igo::test {
namespace {

using Move = std::array<int32_t, IGO_MOVE_SIZE>;
using Diagram = std::vector<std::string>;

// Feeds the engine odd records, boards and arguments and checks what it keeps of them. For the
// table of records, LoadRecord takes each BogusRecord through the entry points, and one shared
// test body compares the length, the board and the head entry. The single tests cover entry
// numbers, capture counters, the start position, the ko and null arguments. Each test makes its
// own EngineHarness, so no state passes from one case to the next.
constexpr int32_t B = IGO_SS_BLACK;
constexpr int32_t W = IGO_SS_WHITE;

// Coordinates count from 0, x to the right and y down, so M(1, B, 2, 2) is the centre of a 5 x 5
// board.
Move M(int n, int32_t colour, int32_t x, int32_t y) {
    return Move{n, colour, x, y, 0, 0};
}

struct BogusRecord {
    const char* name;
    Diagram start;
    std::vector<Move> entries;  // written as entries 1..size
    int32_t head;               // the head entry's number of moves
    // Moves left after the replay has cut the record; the current move number and the head entry
    // must agree with it.
    int expectedLength;
    Diagram expectedBoard;
};

// Loads a record as the record open screen does and returns the length the engine reports.
int LoadRecord(EngineHarness& e, const BogusRecord& r) {
    Settings s;
    // The number of rows sets the board size: five strings make a 5 x 5 game.
    s.size = int(r.start.size());
    e.NewGame(s);
    SS_SetToryo(e.Handle(), 0);
    const Board361 start = ParseBoard(r.start);
    SS_SetIniBoard(e.Handle(), start.data());
    SS_InitMoveKifu(e.Handle(), IGO_SS_INIT_KIFU);
    for (size_t i = 0; i < r.entries.size(); ++i)
        SS_SetKifuMove(e.Handle(), int32_t(i + 1), r.entries[i].data());
    const Move head{r.head, 0, 0, 0, 1, 0};
    // The head's count, not the number of entries written, decides how long the record is. It may
    // disagree with the entries, which several cases rely on.
    SS_SetKifuMove(e.Handle(), 0, head.data());
    SS_SetStatus(e.Handle(), IGO_SS_ST_REPLAY);
    const int32_t size = SS_GetKifuSize(e.Handle());
    // size is the length the head claims. The replay may stop earlier and shorten the record, so
    // the length is read again for the result.
    SS_Replay(e.Handle(), size);
    return SS_GetKifuSize(e.Handle());
}

const Diagram kEmpty5 = {".....", ".....", ".....", ".....", "....."};

class BogusRecords : public testing::TestWithParam<BogusRecord> {};

TEST_P(BogusRecords, ReplayStopsAtTheFirstBadMoveAndCutsTheRecord) {
    const BogusRecord& r = GetParam();
    EngineHarness e;
    EXPECT_EQ(LoadRecord(e, r), r.expectedLength);
    EXPECT_EQ(SS_GetCurrentNum(e.Handle()), r.expectedLength);
    EXPECT_EQ(e.Diagram(), r.expectedBoard);
    Move head{};
    SS_GetKifuMove(e.Handle(), 0, head.data());
    EXPECT_EQ(head[IGO_MV_STONE_NUM], r.expectedLength);
    // The cut record is a sound game: it replays again to the same end, and play goes on.
    EXPECT_EQ(SS_Replay(e.Handle(), INT_MAX), r.expectedLength);
    EXPECT_EQ(SS_GetKifuSize(e.Handle()), r.expectedLength);
    EXPECT_GE(e.Pass(), 0);
    // A pass is a move as well and takes one entry.
    EXPECT_EQ(SS_GetKifuSize(e.Handle()), r.expectedLength + 1);
}

// In ColumnBeyondTheBoard move 2 is bad, so one move remains and the legal move 3 goes with it. In
// Suicide, Black on (1, 0) and (0, 1) holds both liberties of the corner, so White's move 4 is
// refused and three remain. In KoRetakenAtOnce, Black at (2, 1) takes the stone at (1, 1), and
// White may not retake at once. PassWithAnyRow shows that x -1 makes a pass whatever y holds,
// while NegativeColour shows that a pass still needs a real colour.
INSTANTIATE_TEST_SUITE_P(
    Engine, BogusRecords,
    testing::Values(BogusRecord{"Sound",
                                kEmpty5,
                                {M(1, B, 2, 2), M(2, W, 3, 3)},
                                2,
                                2,
                                {".....", ".....", "..X..", "...O.", "....."}},
                    BogusRecord{"ColumnBeyondTheBoard",
                                kEmpty5,
                                {M(1, B, 2, 2), M(2, W, 25, 3), M(3, B, 0, 0)},
                                3,
                                1,
                                {".....", ".....", "..X..", ".....", "....."}},
                    BogusRecord{"ColumnOfTheNextRow", kEmpty5, {M(1, B, 5, 0)}, 1, 0, kEmpty5},
                    BogusRecord{"NegativeRow",
                                kEmpty5,
                                {M(1, B, 2, 2), M(2, W, 3, -4)},
                                2,
                                1,
                                {".....", ".....", "..X..", ".....", "....."}},
                    BogusRecord{"HugeCoordinates", kEmpty5, {M(1, B, INT_MAX, INT_MIN)}, 1, 0, kEmpty5},
                    BogusRecord{"ColourZero",
                                kEmpty5,
                                {M(1, B, 2, 2), M(2, 0, 3, 3)},
                                2,
                                1,
                                {".....", ".....", "..X..", ".....", "....."}},
                    BogusRecord{"ColourSeven", kEmpty5, {M(1, 7, 2, 2)}, 1, 0, kEmpty5},
                    BogusRecord{"NegativeColour", kEmpty5, {M(1, -1, -1, -1)}, 1, 0, kEmpty5},
                    BogusRecord{"OntoAStone",
                                kEmpty5,
                                {M(1, B, 2, 2), M(2, W, 2, 2), M(3, B, 1, 1)},
                                3,
                                1,
                                {".....", ".....", "..X..", ".....", "....."}},
                    BogusRecord{"OntoAStartStone",
                                {"X....", ".....", ".....", ".....", "....."},
                                {M(1, W, 0, 0)},
                                1,
                                0,
                                {"X....", ".....", ".....", ".....", "....."}},
                    BogusRecord{"Suicide",
                                kEmpty5,
                                {M(1, B, 1, 0), M(2, W, 3, 3), M(3, B, 0, 1), M(4, W, 0, 0)},
                                4,
                                3,
                                {".X...", "X....", ".....", "...O.", "....."}},
                    BogusRecord{"KoRetakenAtOnce",
                                {".XO..", "XO.O.", ".XO..", ".....", "....."},
                                {M(1, B, 2, 1), M(2, W, 1, 1)},
                                2,
                                1,
                                {".XO..", "X.XO.", ".XO..", ".....", "....."}},
                    BogusRecord{"PassWithAnyRow",
                                kEmpty5,
                                {M(1, B, -1, 77), M(2, W, 1, 1)},
                                2,
                                2,
                                {".....", ".O...", ".....", ".....", "....."}},
                    BogusRecord{"HeadBeyondTheEntries",
                                kEmpty5,
                                {M(1, B, 2, 2), M(2, W, 3, 3)},
                                50,
                                2,
                                {".....", ".....", "..X..", "...O.", "....."}},
                    BogusRecord{"HeadBeyondTheCapacity",
                                kEmpty5,
                                {M(1, B, 2, 2)},
                                5000,
                                1,
                                {".....", ".....", "..X..", ".....", "....."}},
                    BogusRecord{"NegativeHead", kEmpty5, {M(1, B, 2, 2)}, -5, 0, kEmpty5},
                    BogusRecord{"HeadShorterThanTheEntries",
                                kEmpty5,
                                {M(1, B, 2, 2), M(2, W, 3, 3)},
                                1,
                                1,
                                {".....", ".....", "..X..", ".....", "....."}},
                    BogusRecord{"WrongNumbersAreRenumbered",
                                kEmpty5,
                                {M(9, B, 2, 2), M(-4, W, 3, 3)},
                                2,
                                2,
                                {".....", ".....", "..X..", "...O.", "....."}},
                    BogusRecord{"ColoursNeedNotAlternate",
                                kEmpty5,
                                {M(1, B, 2, 2), M(2, B, 3, 3)},
                                2,
                                2,
                                {".....", ".....", "..X..", "...X.", "....."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BogusRecord, EntriesOutsideTheRecordAreRefused) {
    EngineHarness e;
    e.NewGame({.size = 9});
    const Move move = M(1, B, 2, 2);
    // One step outside each end of the range 0..IGO_KIFU_CAPACITY, and the extremes of the type.
    for (int32_t entry : {-1, IGO_KIFU_CAPACITY + 1, INT_MAX, INT_MIN}) {
        EXPECT_EQ(SS_SetKifuMove(e.Handle(), entry, move.data()), -1) << entry;
        Move read;
        // Filled with 99 so that the zeros expected below can only come from the call, which
        // clears the output even when it refuses the entry.
        read.fill(99);
        EXPECT_EQ(SS_GetKifuMove(e.Handle(), entry, read.data()), -1) << entry;
        EXPECT_EQ(read, Move{}) << entry;
    }
    EXPECT_EQ(SS_SetKifuMove(e.Handle(), IGO_KIFU_CAPACITY, move.data()), 0);
    // The last entry accepts a move, yet the record stays empty because the head still counts 0.
    EXPECT_EQ(SS_GetKifuSize(e.Handle()), 0);
}

TEST(BogusRecord, CountersOutsideTheRecordAreZero) {
    EngineHarness e;
    e.Load({".XO..", "XO.O.", ".XO..", ".....", "....."});
    // Black takes the white stone at (1, 1), so move 1 is the one move with a capture. The loop
    // below leaves 1 out for that reason.
    ASSERT_GE(e.Play(2, 1), 0);
    for (int32_t n : {-7, 0, 2, 1000, 1001, INT_MAX, INT_MIN}) {
        EXPECT_EQ(SS_GetDeadCount(e.Handle(), n), 0) << n;
    }
    // A number past the end counts the whole record and finds the one white stone. -7 is not
    // treated like -1 and gives 0.
    EXPECT_EQ(SS_GetDeadToNum(e.Handle(), INT_MAX, IGO_SS_WHITE), 1);
    EXPECT_EQ(SS_GetDeadToNum(e.Handle(), -7, IGO_SS_WHITE), 0);
    // These are neither black nor white, so they have no losses even over the whole game.
    for (int32_t colour : {0, 3, -1, INT_MAX}) EXPECT_EQ(SS_GetDeadToNum(e.Handle(), -1, colour), 0);
}

TEST(BogusRecord, StartPositionKeepsOnlyStonesThatCanStand) {
    EngineHarness e;
    e.NewGame({.size = 5});
    // The white stone in the corner has black stones on both neighbouring points and so no
    // liberty; it must be gone from the expected board.
    Board361 start = ParseBoard({"OX...", "X....", ".....", ".....", "....."});
    // Boards are indexed x + 19 * y at every size, so this is (2, 2) on the 5 x 5 board.
    start[2 + 19 * 2] = 7;  // no colour
    start[3 + 19 * 3] = 255;
    start[6 + 19 * 1] = IGO_SS_BLACK;  // outside the 5 x 5 square
    SS_SetIniBoard(e.Handle(), start.data());
    const Diagram expected = {".X...", "X....", ".....", ".....", "....."};
    EXPECT_EQ(e.Diagram(), expected);
    Board361 stored{};
    SS_GetIniBoard(e.Handle(), stored.data());
    // The start position is stored without the dropped stones, so reading it back gives the same
    // board as the one in play.
    EXPECT_EQ(stored, ParseBoard(expected));
}

TEST(BogusRecord, BoardWrittenBackUnchangedKeepsTheKo) {
    EngineHarness e;
    e.Load({".XO..", "XO.O.", ".XO..", ".....", "....."});
    ASSERT_GE(e.Play(2, 1), 0);
    const Board361 board = e.Board();
    // A board alone cannot say that a ko is open. Setting the same stones again must therefore
    // leave the ko ban in place, or the retake below would be allowed.
    SS_SetBoard(e.Handle(), board.data());
    EXPECT_EQ(e.Play(1, 1), IGO_SS_PAEPOS);
}

TEST(BogusRecord, NullArgumentsAreIgnored) {
    EngineHarness e;
    e.NewGame({.size = 9});
    // The new game flag is set, but without settings nothing may start: the size checked at the
    // end is still 9.
    SS_SetPlayInfo(e.Handle(), nullptr, 1);
    SS_GetPlayInfo(e.Handle(), nullptr);
    SS_GetBoard(e.Handle(), nullptr);
    SS_SetBoard(e.Handle(), nullptr);
    SS_SetIniBoard(e.Handle(), nullptr);
    SS_SetViewAreaBoard(e.Handle(), nullptr);
    EXPECT_EQ(SS_PutStone(e.Handle(), nullptr, 0), IGO_SS_NOTPLACE);
    EXPECT_EQ(SS_SetKifuMove(e.Handle(), 1, nullptr), -1);
    EXPECT_EQ(SS_GetKifuMove(e.Handle(), 1, nullptr), -1);
    // Either output may be null, as the margin is also the return value.
    SS_CalcResult(e.Handle(), nullptr, nullptr);
    SS_GetPJMoves(e.Handle(), nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(SS_GetKifuSize(nullptr), -1);
    EXPECT_EQ(SS_GetBoardSize(e.Handle()), 9);
}

}  // namespace
}  // namespace igo::test
