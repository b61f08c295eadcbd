#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "BoardFixture.h"

namespace board::testing {
namespace {

using IgoGame::GAME_TYPE;

constexpr int kB = HCommon::SS_BLACK;
constexpr int kW = HCommon::SS_WHITE;

// 9 lines split by two walls that touch: one colour owns columns 0-2, the computer's colour
// owns columns 5-8 and leads; nothing is left to play, so the computer passes.
std::vector<Stone> SettledNineByNine(int computer) {
    const int other = computer == kB ? kW : kB;
    std::vector<Stone> stones;
    for (int y = 0; y < 9; ++y) {
        stones.push_back({3, y, other});
        stones.push_back({4, y, computer});
    }
    return stones;
}

// The top level searches 19 lines for seconds unless it is stopped.
void SearchForSeconds() {
    PLAY_SETTING setting;
    Engine::DoSS_GetPlayInfo(setting);
    setting.nComLevel = 7;
    setting.nMasterEngine = MBridge::SS_ENGINE5_1 + 7;
    Engine::DoSS_SetPlayInfo(setting, false);
}

// Stops the computer's search and waits for its worker to end. A stop asked for before the
// search has begun is lost, so it is asked for again until the worker is done.
bool StopComputerSearch(const BoardFixture& f) {
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::duration<double>(testing_support::SceneHarness::kPatienceSeconds);
    while (f.board->Model().Search().m_bThink.load() == MBridge::COM_THINK_START) {
        if (std::chrono::steady_clock::now() >= until) return false;
        Engine::DoSS_StopThink();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(GameFlow, ComputerReplyIsTakenNoSoonerThanHalfASecondAndEveryInputWaits) {
    BoardFixture f;
    f.Start({.lines = 19});
    SearchForSeconds();  // the inputs below are tried while the worker still searches
    f.TapPoint(4, 4);
    ASSERT_EQ(f.KifuSize(), 1);
    EXPECT_EQ(f.board->Model().Search().m_bThink.load(), MBridge::COM_THINK_START);
    EXPECT_TRUE(f.board->BusyOverlay().LockViewObj()->ActiveSelf());
    EXPECT_FLOAT_EQ(f.ToolbarAlpha(), 0.5f);
    for (Lumo::Button* item :
         {f.board->Toolbar().itemMenu(), f.board->Toolbar().itemPass(), f.board->Toolbar().itemResign(),
          f.board->Toolbar().itemMata(), f.board->Toolbar().itemHint(), f.board->Toolbar().itemArea()})
        EXPECT_FALSE(item->isEnabled);

    // While the search runs nothing reaches the game: the overlay takes the taps, the handlers refuse.
    f.TapPoint(2, 2);
    f.board->onClicked(2, 2);
    f.board->onClickPassBtn();
    f.board->onClickRetractBtn();
    f.board->onClickGiveupBtn();
    f.board->onClickMenuBtn();
    f.harness.BackKey();
    EXPECT_FALSE(f.AlertShown());
    EXPECT_FALSE(f.board->AlertsMenus().PlayMenuObj()->ActiveSelf());
    EXPECT_EQ(f.KifuSize(), 1);
    ASSERT_EQ(f.board->Model().Search().m_bThink.load(), MBridge::COM_THINK_START)
        << "the search ended before the inputs";

    // 29 more frames after the tap's own (0.5 s at 60 frames a second) show no reply, even when
    // the search has ended by then.
    ASSERT_TRUE(StopComputerSearch(f));
    for (int frame = 0; frame < 29 - 4; ++frame) f.harness.Frame();  // the taps above took four
    EXPECT_EQ(f.KifuSize(), 1);
    f.WaitForComputer();
    EXPECT_EQ(f.KifuSize(), 2);
    EXPECT_FALSE(f.board->BusyOverlay().LockViewObj()->ActiveSelf());
    EXPECT_FLOAT_EQ(f.ToolbarAlpha(), 1.0f);
    EXPECT_TRUE(f.board->Toolbar().itemMata()->isEnabled);
    MOVE reply;
    Engine::DoSS_GetKifuMove(2, reply);
    if (reply.x >= 0) {
        EXPECT_TRUE(f.StoneShown(reply.x, reply.y));
    }
}

TEST(GameFlow, BusyOverlayShowsTwentyPicturesASecond) {
    BoardFixture f;
    f.Start({});
    f.TapPoint(4, 4);
    std::vector<std::string> shown{f.board->BusyOverlay().LockMarkObj()->spriteName};
    for (int frame = 0; frame < 27; ++frame) {
        f.harness.Frame();
        if (f.board->BusyOverlay().LockMarkObj()->spriteName != shown.back())
            shown.push_back(f.board->BusyOverlay().LockMarkObj()->spriteName);
    }
    // 27 frames are 0.45 s: nine steps of 0.05 s after the first picture.
    EXPECT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown.front(), "busy_01");
    EXPECT_EQ(shown.back(), "busy_01");
    f.WaitForComputer();
}

TEST(GameFlow, BusyOverlayKeepsItsPaceWhenFramesDoNotDivideTheStep) {
    BoardFixture f;
    f.Start({});
    f.TapPoint(4, 4);
    // With the search over before 0.5 s, frames of 20 ms then take the reply at 0.5 s on the dot
    // (25 frames), not ten 60-ms steps later (30 frames) as waits counted from late frames would.
    // No frame runs until the worker has ended, so the scene's clock waits for it.
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::duration<double>(testing_support::SceneHarness::kPatienceSeconds);
    while (f.board->Model().Search().m_bThink.load() != MBridge::COM_THINK_END &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(f.board->Model().Search().m_bThink.load(), MBridge::COM_THINK_END);
    int frames = 0;
    while (f.board->Model().Search().m_bThink.load() != MBridge::COM_THINK_NONE && frames < 100) {
        f.harness.FrameOf(0.02);
        ++frames;
    }
    EXPECT_EQ(frames, 25);
    EXPECT_EQ(f.KifuSize(), 2);
}

TEST(GameFlow, HumanPassAfterComputerPassEndsTheGameAtOnce) {
    BoardFixture f;
    f.Start({.start = SettledNineByNine(kW)});
    // The computer's last answer was a pass.
    BoardFixture::LoadRecord({BoardFixture::Move(1, kB, 1, 1), BoardFixture::Move(2, kW, -1, -1)});
    f.Enter();
    ASSERT_EQ(Engine::DoSS_GetPassCount(), 1);
    f.TapButton(f.board->Toolbar().itemPass());
    EXPECT_EQ(f.Status(), MBridge::SS_ST_GAMEOVER);
    EXPECT_EQ(f.KifuSize(), 3);
    EXPECT_FALSE(f.AlertShown());
    EXPECT_EQ(f.board->Model().Search().m_bThink.load(), MBridge::COM_THINK_NONE);
    EXPECT_TRUE(f.board->Result().GameResultWnd()->ActiveSelf());
}

TEST(GameFlow, ComputerPassAfterHumanPassWaitsForOk) {
    BoardFixture f;
    f.Start({.start = SettledNineByNine(kW)});
    f.TapButton(f.board->Toolbar().itemPass());
    f.WaitForComputer();
    ASSERT_EQ(Engine::DoSS_GetPassCount(), 2);
    EXPECT_TRUE(f.AlertShown());
    EXPECT_EQ(f.AlertText(), "パスです。");
    EXPECT_EQ(f.Status(), MBridge::SS_ST_PLAY);
    f.TapPath("ScaleObj/AlertWndObj/Window/OkBtn");
    EXPECT_EQ(f.Status(), MBridge::SS_ST_GAMEOVER);
}

TEST(GameFlow, PassWithTwoPassesCountedEndsWithoutAThirdPass) {
    BoardFixture f;
    f.Start({.start = SettledNineByNine(kW)});
    f.TapButton(f.board->Toolbar().itemPass());
    f.WaitForComputer();
    ASSERT_EQ(Engine::DoSS_GetPassCount(), 2);
    f.board->onClickPassBtn();  // the pass notice still open
    EXPECT_EQ(f.Status(), MBridge::SS_ST_GAMEOVER);
    EXPECT_EQ(f.KifuSize(), 2);
}

// 400 moves: black stones row by row from the top, white passing in between.
std::vector<MOVE> FourHundredMoves() {
    std::vector<MOVE> moves;
    for (int i = 0; i < 200; ++i) {
        moves.push_back(BoardFixture::Move(2 * i + 1, kB, i % 19, i / 19));
        moves.push_back(BoardFixture::Move(2 * i + 2, kW, -1, -1));
    }
    return moves;
}

TEST(GameFlow, MoveFourHundredAndOneIsRefusedButAPassIsTaken) {
    BoardFixture f;
    f.Start({.lines = 19, .black = MBridge::SS_MAN, .white = MBridge::SS_MAN, .type = GAME_TYPE::MAN_MAN});
    BoardFixture::LoadRecord(FourHundredMoves());
    f.Enter();
    ASSERT_EQ(f.KifuSize(), 400);
    f.TapPoint(10, 15);
    EXPECT_EQ(f.KifuSize(), 400);
    EXPECT_FALSE(f.StoneShown(10, 15));
    f.TapButton(f.board->Toolbar().itemPass());
    EXPECT_EQ(f.KifuSize(), 401);
    MOVE pass;
    Engine::DoSS_GetKifuMove(401, pass);
    EXPECT_EQ(pass.x, -1);
}

// A white stone in atari at (4, 4): black takes it at (4, 5).
std::vector<Stone> WhiteStoneInAtari() {
    return {{4, 4, kW}, {3, 4, kB}, {5, 4, kB}, {4, 3, kB}};
}

TEST(GameFlow, TakeBackAgainstTheComputerRemovesTheMoveAndTheReplyAndTheirCaptures) {
    BoardFixture f;
    f.Start({.start = WhiteStoneInAtari()});
    f.TapPoint(4, 5);
    EXPECT_EQ(Global::m_nWhiteDeadCount, 1);
    EXPECT_FALSE(f.StoneShown(4, 4));
    f.WaitForComputer();
    ASSERT_EQ(f.KifuSize(), 2);
    EXPECT_EQ(Global::m_nBlackDeadCount, Engine::DoSS_GetDeadToNum(-1, kB));

    f.TapButton(f.board->Toolbar().itemMata());
    EXPECT_EQ(f.KifuSize(), 0);
    EXPECT_EQ(Global::m_nWhiteDeadCount, 0);
    EXPECT_EQ(Global::m_nBlackDeadCount, 0);
    EXPECT_TRUE(f.StoneShown(4, 4));
    EXPECT_EQ(f.StoneSprite(4, 4), "wstone9_640");
    EXPECT_FALSE(f.StoneShown(4, 5));
    EXPECT_EQ(Engine::DoSS_GetTurn(), kB);
}

TEST(GameFlow, TakeBackAfterOnlyTheComputersOpeningDoesNothing) {
    BoardFixture f;
    f.Start({.black = MBridge::SS_COM, .white = MBridge::SS_MAN});
    f.WaitForComputer();
    ASSERT_EQ(f.KifuSize(), 1);
    f.board->onClickRetractBtn();
    EXPECT_EQ(f.KifuSize(), 1);
}

TEST(GameFlow, TakeBackInATwoPlayerGameTakesOneMoveAndNothingBeforeTheFirst) {
    BoardFixture f;
    f.Start({.black = MBridge::SS_MAN, .white = MBridge::SS_MAN, .type = GAME_TYPE::MAN_MAN});
    f.board->onClickRetractBtn();
    EXPECT_EQ(f.KifuSize(), 0);
    f.TapPoint(2, 2);
    f.TapPoint(6, 6);
    EXPECT_FALSE(f.board->BusyOverlay().LockViewObj()->ActiveSelf());
    f.board->onClickRetractBtn();
    EXPECT_EQ(f.KifuSize(), 1);
    EXPECT_FALSE(f.StoneShown(6, 6));
    EXPECT_EQ(Engine::DoSS_GetTurn(), kW);
}

TEST(GameFlow, RefusedMoveChangesNothing) {
    BoardFixture f;
    f.Start({.black = MBridge::SS_MAN, .white = MBridge::SS_MAN, .type = GAME_TYPE::MAN_MAN});
    f.TapPoint(2, 2);
    f.TapPoint(2, 2);  // occupied
    EXPECT_EQ(f.KifuSize(), 1);
    EXPECT_EQ(Engine::DoSS_GetTurn(), kW);
    EXPECT_EQ(f.sound.volumes.size(), 1u);
}

TEST(GameFlow, StoneSoundFollowsTheEffectOptionAndPassesAreSilent) {
    BoardFixture f;
    Global::m_bEffect = false;
    f.Start({.black = MBridge::SS_MAN, .white = MBridge::SS_MAN, .type = GAME_TYPE::MAN_MAN});
    f.TapPoint(2, 2);
    f.TapButton(f.board->Toolbar().itemPass());
    EXPECT_EQ(f.sound.volumes, std::vector<float>{0.0f});
    Global::m_bEffect = true;
    f.Enter();
    f.TapPoint(3, 3);
    EXPECT_EQ(f.sound.volumes, (std::vector<float>{0.0f, 1.0f}));
}

TEST(GameFlow, EnteringAReplayStartsNoSearch) {
    BoardFixture f;
    f.Start({.black = MBridge::SS_COM, .white = MBridge::SS_MAN, .status = MBridge::SS_ST_REPLAY});
    EXPECT_EQ(f.board->Model().Search().m_bThink.load(), MBridge::COM_THINK_NONE);
    EXPECT_FALSE(f.board->BusyOverlay().LockViewObj()->ActiveSelf());
    EXPECT_FALSE(f.board->PlayerPanels().OrderTopItem()->GetNode()->ActiveSelf());
}

TEST(GameFlow, ResignationIsAskedAndYesEndsTheGameForTheSideToMove) {
    BoardFixture f;
    f.Start({.black = MBridge::SS_MAN, .white = MBridge::SS_MAN, .type = GAME_TYPE::MAN_MAN});
    f.TapButton(f.board->Toolbar().itemResign());
    ASSERT_TRUE(f.AlertShown());
    EXPECT_EQ(f.AlertText(), "投了しますか?");
    f.TapPath("ScaleObj/AlertWndObj/Window/NoBtn");
    EXPECT_EQ(f.Status(), MBridge::SS_ST_PLAY);
    f.TapButton(f.board->Toolbar().itemResign());
    f.TapPath("ScaleObj/AlertWndObj/Window/YesBtn");
    EXPECT_EQ(f.Status(), MBridge::SS_ST_GAMEOVER);
    EXPECT_EQ(Engine::DoSS_IsToryo(), 1);
    EXPECT_EQ(Engine::DoSS_GetTurn(), kB);
    EXPECT_TRUE(f.board->Result().GameResultWnd()->ActiveSelf());
    EXPECT_EQ(f.board->Result().GameResultLb1()->text, "黒が投了して白が勝ちです。");
    EXPECT_FALSE(f.board->PlayerPanels().OrderTopItem()->GetNode()->ActiveSelf());
}

TEST(GameFlow, ClosingTheSceneDuringASearchStopsTheSearchAndWaitsForTheWorker) {
    auto f = std::make_unique<BoardFixture>();
    f->Start({.lines = 19});
    SearchForSeconds();
    f->TapPoint(3, 3);
    ASSERT_EQ(f->board->Model().Search().m_bThink.load(), MBridge::COM_THINK_START);
    GamePanelManager* board = f->board;
    Lumo::Node::Destroy(f->ui);  // as the game does at exit, before the engine goes
    // The worker has ended: its last write is done.
    EXPECT_EQ(board->Model().Search().m_bThink.load(), MBridge::COM_THINK_END);
    f.reset();
}

}  // namespace
}  // namespace board::testing
