// Properties of the move record on many random legal games: replaying to any move gives the
// position that playing to it gave, take-backs leave a record that replays the same way, the
// capture counters add up, and a record copied entry by entry into a new engine replays to
// the same game.

#include <gtest/gtest.h>

#include <random>

#include "RandomGame.h"

namespace igo::test {
namespace {

// One family of random games; moves counts passes too, and games is how many are played in each
// test.
struct GameShape {
    int size;
    int handicap;
    int moves;
    int games;
};

int32_t Opponent(int32_t colour) {
    // Works because the codes of the two colours add up to 3.
    return 3 - colour;
}

// The ASSERT macros leave only this helper, not the test that called it, which is why the tests
// look at HasFailure at the end of each game.
void ExpectPosition(const EngineHarness& e, const PositionAfterMove& expected, int n) {
    const IgoEngineHandle h = e.Handle();
    ASSERT_EQ(SS_GetCurrentNum(h), n);
    ASSERT_EQ(e.Board(), expected.board) << "after move " << n;
    EXPECT_EQ(SS_GetTurn(h), expected.turn) << "after move " << n;
    EXPECT_EQ(SS_GetDeadToNum(h, -1, IGO_SS_BLACK), expected.blackCaptured);
    EXPECT_EQ(SS_GetDeadToNum(h, -1, IGO_SS_WHITE), expected.whiteCaptured);
    // Asking by number must agree with -1, the total at the current position, since n is the
    // current move here.
    EXPECT_EQ(SS_GetDeadToNum(h, n, IGO_SS_WHITE), expected.whiteCaptured);
    EXPECT_EQ(SS_GetPassCount(h), expected.passCount);
}

// Stones of each colour on the board = stones put there - stones captured.
void ExpectStonesAddUp(const EngineHarness& e, const PositionAfterMove& now, int n) {
    const IgoEngineHandle h = e.Handle();
    int placed[3] = {0, 0, 0};
    Board361 start{};
    SS_GetIniBoard(h, start.data());
    // Stones of the start position count as placed: with a handicap of 4 Black begins at 4 before
    // any move is read.
    for (uint8_t v : start) placed[v] += 1;
    for (int k = 1; k <= n; ++k) {
        int32_t move[IGO_MOVE_SIZE];
        ASSERT_EQ(SS_GetKifuMove(h, k, move), 0);
        // A pass is stored with x = -1 and puts no stone on the board.
        if (move[IGO_MV_X] != -1) placed[move[IGO_MV_STONE_COLOR]] += 1;
        // The running total after move k less the total after k - 1 is what move k took: totals of
        // 3 and then 5 mean two stones. The engine's count for that move and the field stored in
        // the record must both match it.
        const int taken = SS_GetDeadToNum(h, k, Opponent(move[IGO_MV_STONE_COLOR])) -
                          SS_GetDeadToNum(h, k - 1, Opponent(move[IGO_MV_STONE_COLOR]));
        EXPECT_EQ(SS_GetDeadCount(h, k), taken);
        EXPECT_EQ(move[IGO_MV_DEAD_COUNT], taken);
    }
    int onBoard[3] = {0, 0, 0};
    for (uint8_t v : now.board) onBoard[v] += 1;
    EXPECT_EQ(onBoard[IGO_SS_BLACK], placed[IGO_SS_BLACK] - now.blackCaptured);
    EXPECT_EQ(onBoard[IGO_SS_WHITE], placed[IGO_SS_WHITE] - now.whiteCaptured);
}

class RecordProperties : public testing::TestWithParam<GameShape> {};

TEST_P(RecordProperties, ReplayToAnyMoveGivesThePositionPlayedThere) {
    const GameShape shape = GetParam();
    for (int g = 0; g < shape.games; ++g) {
        EngineHarness e;
        e.NewGame({.size = shape.size, .handicap = shape.handicap});
        // Seeds depend only on size and game number, so a failure can be repeated: size 9 starts
        // at 9000, then 9001 and so on. The other tests use other factors and so play other games.
        RandomGame game(e, 1000u * shape.size + g);
        game.Play(shape.moves);
        const auto& positions = game.Positions();
        const int length = shape.moves;
        ASSERT_EQ(SS_GetKifuSize(e.Handle()), length);
        ExpectStonesAddUp(e, positions.back(), length);

        std::uniform_int_distribution<int> anyMove(0, length);
        for (int i = 0; i < 4; ++i) {
            // The start and the full length are certain to be tried; the other two targets are
            // drawn from the whole range, ends included.
            const int n = i == 0 ? 0 : i == 1 ? length : anyMove(game.Rng());
            ASSERT_EQ(SS_Replay(e.Handle(), n), n);
            ExpectPosition(e, positions[n], n);
            EXPECT_EQ(SS_GetKifuSize(e.Handle()), length) << "replay leaves the record";
        }
        // Beyond the ends the replay stops at them.
        EXPECT_EQ(SS_Replay(e.Handle(), length + 7), length);
        EXPECT_EQ(SS_Replay(e.Handle(), -3), 0);
        // One broken game is enough; going on would repeat the same failure for the remaining
        // ones.
        if (HasFailure()) return;
    }
}

TEST_P(RecordProperties, TakeBackThenReplayKeepsTheRecordConsistent) {
    const GameShape shape = GetParam();
    for (int g = 0; g < shape.games; ++g) {
        EngineHarness e;
        e.NewGame({.size = shape.size, .handicap = shape.handicap});
        RandomGame game(e, 7000u * shape.size + g);
        game.Play(shape.moves);
        std::uniform_int_distribution<int> backs(1, 6);
        for (int i = backs(game.Rng()); i > 0; --i) game.TakeBack();
        // The snapshots include the start position, hence the -1. After 120 moves and 6 take-backs
        // 115 snapshots remain, so 114 moves are kept.
        const int kept = int(game.Positions().size()) - 1;
        ASSERT_EQ(SS_GetKifuSize(e.Handle()), kept);
        ExpectPosition(e, game.Positions().back(), kept);
        // The game goes on from there and still replays as played.
        game.Play(10);
        // Each Play step records one move, a pass if nothing else, so ten steps add exactly ten
        // entries to the record.
        const int length = kept + 10;
        ASSERT_EQ(SS_GetKifuSize(e.Handle()), length);
        const int n = std::uniform_int_distribution<int>(0, length)(game.Rng());
        SS_Replay(e.Handle(), n);
        ExpectPosition(e, game.Positions()[n], n);
        SS_Replay(e.Handle(), length);
        ExpectStonesAddUp(e, game.Positions().back(), length);
        if (HasFailure()) return;
    }
}

TEST_P(RecordProperties, ARecordCopiedIntoAnotherEngineReplaysTheSame) {
    const GameShape shape = GetParam();
    for (int g = 0; g < shape.games; ++g) {
        EngineHarness source;
        source.NewGame({.size = shape.size, .handicap = shape.handicap});
        RandomGame game(source, 31000u * shape.size + g);
        game.Play(shape.moves);

        EngineHarness copy;
        int32_t settings[IGO_PLAY_SETTING_SIZE];
        SS_GetPlayInfo(source.Handle(), settings);
        SS_SetPlayInfo(copy.Handle(), settings, 1);
        Board361 start{};
        SS_GetIniBoard(source.Handle(), start.data());
        SS_SetIniBoard(copy.Handle(), start.data());
        SS_InitMoveKifu(copy.Handle(), IGO_SS_INIT_KIFU);
        const int n = SS_GetKifuSize(source.Handle());
        for (int k = 1; k <= n; ++k) {
            int32_t move[IGO_MOVE_SIZE];
            SS_GetKifuMove(source.Handle(), k, move);
            // With the field cleared, the comparison of capture counts at the end can succeed only
            // if the copy finds the captures itself while replaying.
            move[IGO_MV_DEAD_COUNT] = 0;  // the engine works it out again
            ASSERT_EQ(SS_SetKifuMove(copy.Handle(), k, move), 0);
        }
        // Entry 0 is the head and its first field is the number of moves. It is written once the n
        // entries are in place, and the size check below reads that number back.
        const int32_t head[IGO_MOVE_SIZE] = {n, 0, 0, 0, 1, 0};
        SS_SetKifuMove(copy.Handle(), 0, head);
        ASSERT_EQ(SS_GetKifuSize(copy.Handle()), n);
        ASSERT_EQ(SS_Replay(copy.Handle(), n), n);
        ExpectPosition(copy, game.Positions().back(), n);
        for (int k = 1; k <= n; ++k)
            EXPECT_EQ(SS_GetDeadCount(copy.Handle(), k), SS_GetDeadCount(source.Handle(), k));
        if (HasFailure()) return;
    }
}

// Small boards get many games and large ones few, 2040 in all for each test. The name is built
// from size and handicap, for example Size9Handicap4, and googletest needs unique names, so a new
// shape has to differ in one of the two.
INSTANTIATE_TEST_SUITE_P(Engine, RecordProperties,
                         testing::Values(GameShape{9, 0, 120, 1500}, GameShape{9, 4, 90, 300},
                                         GameShape{13, 0, 200, 150}, GameShape{19, 0, 330, 60},
                                         GameShape{19, 9, 300, 30}),
                         [](const auto& info) {
                             return "Size" + std::to_string(info.param.size) + "Handicap" +
                                    std::to_string(info.param.handicap);
                         });

}  // namespace
}  // namespace igo::test
