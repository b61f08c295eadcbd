// The concurrency contract: while a worker thread is inside HEngineFindMove the main thread
// may read the status, change the players (SS_SetPlayInfo(..., 0)) and stop the search.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "EngineHarness.h"

namespace igo::test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::minutes(2);  // catches a hang; no run comes near it

bool WaitUntilSearching(IgoEngineHandle h) {
    const auto until = Clock::now() + kPatience;
    while (SS_StartThink(h) == 0) {
        if (Clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The worker reports searching a moment before its stop can take effect, and a stop in that
// moment is dropped: the board screen asks again until the worker is done, and so does this.
// `poll` runs between the asks.
template <class Poll>
bool StopUntilDone(IgoEngineHandle h, const std::atomic<int>& state, Poll poll) {
    const auto until = Clock::now() + kPatience;
    while (state.load(std::memory_order_acquire) != -1) {
        if (Clock::now() >= until) return false;
        SS_StopThink(h);
        poll();
    }
    return true;
}

bool IsLegalAnswer(const EngineHarness& e, int32_t found) {
    if (found == IGO_GAME_PASS) return true;
    if (found < 0 || found >= IGO_BOARD_CELLS) return false;
    const int x = found % IGO_BOARD_STRIDE;
    const int y = found / IGO_BOARD_STRIDE;
    return x < e.Size() && y < e.Size() && e.Board()[found] == IGO_SS_EMPTY;
}

TEST(SearchThreads, ComputerMoveWhileTheMainThreadPollsAndStops) {
    EngineHarness e;
    e.NewGame({.size = 19, .blackPlayer = IGO_SS_COM, .level = 7});
    const IgoEngineHandle h = e.Handle();
    std::atomic<int> state{1};  // the board screen's hand-over: 1 searching, -1 done
    int32_t found = -2;
    std::thread worker([&] {
        found = HEngineFindMove(h, SS_GetTurn(h));
        SS_SetThinkedMove(h, found == IGO_GAME_PASS ? -1 : found);
        SS_SetTimerFlag(h, 0);
        state.store(-1, std::memory_order_release);
    });
    EXPECT_TRUE(WaitUntilSearching(h));
    for (int i = 0; i < 50; ++i) EXPECT_EQ(SS_GetStatus(h), IGO_SS_ST_PLAY);
    EXPECT_TRUE(StopUntilDone(h, state, [&] { EXPECT_EQ(SS_GetStatus(h), IGO_SS_ST_PLAY); }));
    worker.join();

    EXPECT_TRUE(IsLegalAnswer(e, found)) << found;
    int32_t move[IGO_MOVE_SIZE] = {1, IGO_SS_BLACK, 0, 0, 0, 0};
    SS_GetMove(h, IGO_THINK_MAIN, move);
    EXPECT_GE(e.Put(IGO_SS_BLACK, move[IGO_MV_X], move[IGO_MV_Y]), 0);
}

TEST(SearchThreads, HintWithdrawnWhileTheSearchRuns) {
    EngineHarness e;
    e.NewGame({.size = 19, .blackPlayer = IGO_SS_MAN, .whitePlayer = IGO_SS_COM, .level = 7});
    const IgoEngineHandle h = e.Handle();
    ASSERT_GE(e.Play(3, 3), 0);
    ASSERT_GE(e.Play(15, 15), 0);
    int32_t game[IGO_PLAY_SETTING_SIZE];
    SS_GetPlayInfo(h, game);

    std::atomic<int> hintState{1};
    int32_t found = -2;
    int32_t comColour = 0;
    std::thread worker([&] {
        int32_t hint[IGO_PLAY_SETTING_SIZE];
        SS_GetPlayInfo(h, hint);
        hint[IGO_PS_MASTER_ENGINE] = IGO_SS_ENGINE5_1 + hint[IGO_PS_COM_LEVEL];
        hint[IGO_PS_BLACK_PLAYER] = hint[IGO_PS_MASTER_ENGINE];
        hint[IGO_PS_WHITE_PLAYER] = IGO_SS_MAN;
        SS_SetPlayInfo(h, hint, 0);
        comColour = SS_GetComColor(h);
        found = HEngineFindMove(h, SS_GetTurn(h));
        SS_SetThinkedMove(h, found == IGO_GAME_PASS ? -1 : found);
        SS_SetTimerFlag(h, 0);
        hintState.store(-1, std::memory_order_release);
    });
    EXPECT_TRUE(WaitUntilSearching(h));
    // The player takes the hint back: stop, then the game's own settings again.
    EXPECT_EQ(SS_GetStatus(h), IGO_SS_ST_PLAY);
    SS_StopThink(h);
    SS_SetPlayInfo(h, game, 0);
    EXPECT_TRUE(StopUntilDone(h, hintState, [&] { SS_GetStatus(h); }));
    worker.join();

    EXPECT_EQ(comColour, IGO_SS_BLACK);
    EXPECT_TRUE(IsLegalAnswer(e, found)) << found;
    int32_t now[IGO_PLAY_SETTING_SIZE];
    SS_GetPlayInfo(h, now);
    EXPECT_TRUE(std::equal(now, now + IGO_PLAY_SETTING_SIZE, game));
    EXPECT_EQ(SS_GetKifuSize(h), 2);
    EXPECT_EQ(SS_GetTurn(h), IGO_SS_BLACK);
    EXPECT_EQ(SS_GetCurrentPlayer(h), IGO_SS_MAN);
}

TEST(SearchThreads, AStopBetweenSearchesLeavesTheNextOneAlone) {
    EngineHarness e;
    e.NewGame({.size = 9, .whitePlayer = IGO_SS_COM, .level = 0});
    SS_StopThink(e.Handle());
    const int32_t found = HEngineFindMove(e.Handle(), IGO_SS_BLACK);
    EXPECT_NE(found, IGO_GAME_PASS);  // an empty board is never over
    EXPECT_TRUE(IsLegalAnswer(e, found));
    EXPECT_EQ(SS_StartThink(e.Handle()), 0);
}

}  // namespace
}  // namespace igo::test
