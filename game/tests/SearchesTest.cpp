// The searches on their worker threads and their hand-over, as the busy overlay takes them.

#include <thread>

#include "ModelFixture.h"

namespace game::testing {
namespace {

TEST(Searches, ComputerMoveIsHandedOverOnceAndPlaced) {
    NewGame({MBridge::SS_COM, MBridge::SS_MAN});
    GameModel model;
    // Black is the computer, so it is to move before any stone is placed.
    ASSERT_TRUE(model.BeginPlay());
    model.Search().StartComputer();
    // Asked for and not yet taken; the worker may already have ended.
    EXPECT_NE(model.Search().m_bThink.load(), MBridge::COM_THINK_NONE);
    ASSERT_TRUE(WaitFor(model.Search().m_bThink, MBridge::COM_THINK_END));
    // A finished search no longer counts as searching, even while its result waits to be taken.
    EXPECT_FALSE(model.Search().IsSearching());
    EXPECT_TRUE(model.Search().TakeComputerResult());
    // The first take set the state back to none, so the same result can't be placed twice.
    EXPECT_FALSE(model.Search().TakeComputerResult());
    EXPECT_EQ(model.Search().m_bThink.load(), MBridge::COM_THINK_NONE);
    const ComputerMove reply = model.PlayComputer();
    ASSERT_TRUE(reply.placed);
    EXPECT_EQ(model.Snapshot().kifuSize, 1);
    EXPECT_EQ(model.Snapshot().turn, kW);
}

TEST(Searches, TwoPlayerGameNeverSearches) {
    NewGame({});
    GameModel model;
    model.Search().StartComputer();
    // StartComputer stores COM_THINK_START before it returns, so the COM_THINK_NONE awaited here
    // is the worker's own and not the initial value.
    ASSERT_TRUE(WaitFor(model.Search().m_bThink, MBridge::COM_THINK_NONE));
    EXPECT_FALSE(model.Search().TakeComputerResult());
    model.Search().Shutdown();
    EXPECT_EQ(Engine::DoSS_GetKifuSize(), 0);
}

TEST(Searches, HintNamesAnEmptyPointAndGivesTheSettingsBack) {
    NewGame({MBridge::SS_MAN, MBridge::SS_COM});
    PLAY_SETTING before;
    Engine::DoSS_GetPlayInfo(before);
    GameModel model;
    model.Search().StartHint();
    ASSERT_TRUE(WaitFor(model.Search().m_bHintThink, MBridge::COM_THINK_END));
    // The hint worker clears m_bThink before it ends m_bHintThink, so whoever sees the hint's end
    // also sees this.
    EXPECT_EQ(model.Search().m_bThink.load(), MBridge::COM_THINK_NONE);
    EXPECT_TRUE(model.Search().HintPending());
    ASSERT_TRUE(model.Search().TakeHintResult());
    // The search ran with the side to move set to an engine player; this call puts the saved
    // settings back, which the checks below compare.
    const HintAnswer answer = model.Search().FinishHint();
    PLAY_SETTING after;
    Engine::DoSS_GetPlayInfo(after);
    EXPECT_EQ(after.nBlackPlayer, before.nBlackPlayer);
    EXPECT_EQ(after.nWhitePlayer, before.nWhitePlayer);
    ASSERT_EQ(answer.kind, HintAnswer::Kind::Point);
    EXPECT_EQ(model.Refresh().Stone(answer.x, answer.y), HCommon::SS_EMPTY);
    // A Point answer stays pending while it is shown, so there is still a hint to withdraw; a Pass
    // answer would have cleared it.
    EXPECT_TRUE(model.Search().WithdrawHint());
    EXPECT_FALSE(model.Search().HintPending());
    EXPECT_EQ(Engine::DoSS_GetKifuSize(), 0);
}

TEST(Searches, HintWithdrawnWhileSearchingShowsNothingAndTheSettingsComeBack) {
    NewGame({MBridge::SS_MAN, MBridge::SS_COM}, {}, 19);
    PLAY_SETTING before;
    Engine::DoSS_GetPlayInfo(before);
    GameModel model;
    model.Search().StartHint();
    // Withdrawn as soon as the worker counts the hint as started, whether it is still searching.
    while (!model.Search().HintPending() && model.Search().m_bHintThink.load() != MBridge::COM_THINK_END)
        std::this_thread::yield();
    // The worker marks itself as searching before it sets the hint flag, so a withdrawal that
    // comes early takes the searching path and leaves the board alone.
    model.Search().WithdrawHint();
    // A withdrawn search still reports its end, so its result is taken in the usual way.
    // FinishHint then finds the hint flag cleared and answers Withdrawn, after giving the settings
    // back.
    ASSERT_TRUE(WaitFor(model.Search().m_bHintThink, MBridge::COM_THINK_END));
    ASSERT_TRUE(model.Search().TakeHintResult());
    EXPECT_EQ(model.Search().FinishHint().kind, HintAnswer::Kind::Withdrawn);
    PLAY_SETTING after;
    Engine::DoSS_GetPlayInfo(after);
    EXPECT_EQ(after.nBlackPlayer, before.nBlackPlayer);
    EXPECT_EQ(after.nWhitePlayer, before.nWhitePlayer);
}

TEST(Searches, ShutdownDuringASearchStopsItAndWaitsForTheWorker) {
    NewGame({MBridge::SS_COM, MBridge::SS_MAN}, {}, 19);
    GameModel model;
    model.Search().StartComputer();
    // Repeats the stop until the worker has ended, so a stop that comes before the search has
    // begun isn't lost. The model's destructor calls Shutdown again, which then finds no thread to
    // join.
    model.Search().Shutdown();
    // The worker has ended: its last write is visible and the engine is free.
    EXPECT_EQ(model.Search().m_bThink.load(), MBridge::COM_THINK_END);
}

}  // namespace
}  // namespace game::testing
