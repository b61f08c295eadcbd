/*
 * Drives the board's alerts and its two menus by tapping their buttons, then checks which window,
 * alert or screen is showing. A test starts a two-player game, may end it with two passes, opens a
 * menu from the toolbar and follows one button to its result. Leaving the board is read from the
 * manager's panels, which record how they were shown. The full-screen ad is counted through its
 * opening event, so it has to be loaded before the step that may show it.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace board::testing {
namespace {

using IgoGame::GAME_TYPE;
using IgoGame::WND_LIST;

class AlertsMenus : public ::testing::Test, public BoardFixture {
  protected:
    // With people on both sides no computer search starts, so a tap takes effect without waiting
    // for an answer.
    void StartTwoPlayerGame() {
        Start({.black = MBridge::SS_MAN, .white = MBridge::SS_MAN, .type = GAME_TYPE::MAN_MAN});
    }
    // Two passes in a row end the game, and the same button serves both players. The result window
    // is closed as well, leaving the toolbar's menu button free for Choose. A failed ASSERT here
    // returns from this helper only; the calling test runs on.
    void EndTheGame() {
        TapButton(board->Toolbar().itemPass());
        TapButton(board->Toolbar().itemPass());
        ASSERT_EQ(Status(), MBridge::SS_ST_GAMEOVER);
        TapPath("ScaleObj/GameResultWnd/Window/CloseBtn");
    }
    // The full-screen ad is loaded, as it is once the advertising SDK is ready.
    void LoadFullScreenAd() {
        manager->OnAdOpeningEvent.Connect([this] { ++adsShown; });
        manager->RequestAndLoadInterstitialAd();
        harness.Frame();
    }
    // The toolbar has one menu button, and the state of the game decides what it opens:
    // PlayMenuObj during play, RePlayMenuObj after the end. The caller names the menu it expects,
    // and the check fails if the other one came up.
    void Choose(const std::string& menu, const std::string& button) {
        TapButton(board->Toolbar().itemMenu());
        ASSERT_TRUE(board->GetNode()->Find("ScaleObj/" + menu)->ActiveSelf());
        TapPath("ScaleObj/" + menu + "/Window/" + button);
    }
    // The screen the controller switched to, by its panel.
    Lumo::Node* Shown() const {
        // The board's own panel is not in the list, so nullptr also means that the board was never
        // left.
        for (Lumo::Node* panel :
             {manager->titlePanel, manager->optionPanel, manager->rulePanel, manager->kifuSavePanel})
            if (panel->ActiveSelf()) return panel;
        return nullptr;
    }
    // The record must not be empty, as back() on an empty list is undefined; the tests first
    // assert that this panel is the one shown.
    app::testing::ShowCall LastCall(Lumo::Node* panel) const {
        return panel->GetComponent<app::testing::RecordingPanel>()->calls.back();
    }
    // Stays 0 unless LoadFullScreenAd has connected the counter.
    int adsShown = 0;
};

TEST_F(AlertsMenus, MenuButtonOpensThePlayMenuInPlayAndCancelClosesIt) {
    StartTwoPlayerGame();
    Choose("PlayMenuObj", "CancelBtn");
    EXPECT_FALSE(board->AlertsMenus().PlayMenuObj()->ActiveSelf());
    EXPECT_FALSE(board->AlertsMenus().RePlayMenuObj()->ActiveSelf());
    EXPECT_TRUE(board->GetNode()->ActiveSelf());
}

TEST_F(AlertsMenus, BackKeyOpensTheMenuButNotOverTheResult) {
    StartTwoPlayerGame();
    harness.BackKey();
    EXPECT_TRUE(board->AlertsMenus().PlayMenuObj()->ActiveSelf());
    TapPath("ScaleObj/PlayMenuObj/Window/CancelBtn");
    // The passes are tapped here instead of through EndTheGame, which would close the result
    // window this test needs open.
    TapButton(board->Toolbar().itemPass());
    TapButton(board->Toolbar().itemPass());
    ASSERT_TRUE(board->Result().GameResultWnd()->ActiveSelf());
    harness.BackKey();
    EXPECT_FALSE(board->AlertsMenus().RePlayMenuObj()->ActiveSelf());
    EXPECT_FALSE(board->AlertsMenus().PlayMenuObj()->ActiveSelf());
}

TEST_F(AlertsMenus, ExitAsksAndNoStays) {
    StartTwoPlayerGame();
    Choose("PlayMenuObj", "ExitBtn");
    EXPECT_FALSE(board->AlertsMenus().PlayMenuObj()->ActiveSelf());
    ASSERT_TRUE(AlertShown());
    EXPECT_EQ(AlertText(), "ゲームを終了しますか？");
    EXPECT_TRUE(board->AlertsMenus().AlertYesBtnObj()->ActiveSelf());
    EXPECT_TRUE(board->AlertsMenus().AlertNoBtnObj()->ActiveSelf());
    EXPECT_FALSE(board->AlertsMenus().AlertOkBtnObj()->ActiveSelf());
    TapPath("ScaleObj/AlertWndObj/Window/NoBtn");
    EXPECT_FALSE(AlertShown());
    EXPECT_TRUE(board->GetNode()->ActiveSelf());
}

TEST_F(AlertsMenus, ExitDuringPlayLeavesForTheTitleWithoutAnAd) {
    // An ad is ready, so a count of 0 below means that leaving during play did not show it, not
    // that there was none to show.
    LoadFullScreenAd();
    StartTwoPlayerGame();
    Choose("PlayMenuObj", "ExitBtn");
    TapPath("ScaleObj/AlertWndObj/Window/YesBtn");
    EXPECT_EQ(adsShown, 0);
    EXPECT_FALSE(board->GetNode()->ActiveSelf());
    EXPECT_TRUE(board->TouchMask()->ActiveSelf());
    ASSERT_EQ(Shown(), manager->titlePanel);
    EXPECT_EQ(LastCall(manager->titlePanel).prev, WND_LIST::WND_GAME);
    EXPECT_FALSE(LastCall(manager->titlePanel).isBackReq);
}

// What keeps the game in progress outside the engine.
struct KeptGameRecorder : game::GameObserver {
    void GameChanged() override { ++changes; }
    void GameEnded() override { ++ends; }
    int changes = 0;
    int ends = 0;
};

TEST_F(AlertsMenus, LeavingThroughTheMenuEndsTheKeptGameOnlyOnYes) {
    KeptGameRecorder kept;
    // Attached before the game starts, so that the start itself is counted as the first change.
    board->Model().SetObserver(&kept);
    StartTwoPlayerGame();
    EXPECT_EQ(kept.changes, 1);  // play began
    Choose("PlayMenuObj", "ExitBtn");
    TapPath("ScaleObj/AlertWndObj/Window/NoBtn");
    EXPECT_EQ(kept.ends, 0);
    Choose("PlayMenuObj", "ExitBtn");
    TapPath("ScaleObj/AlertWndObj/Window/YesBtn");
    EXPECT_EQ(kept.ends, 1);
    // The model holds a pointer to a local object, so it is detached before that object goes out
    // of scope.
    board->Model().SetObserver(nullptr);
}

TEST_F(AlertsMenus, ExitAfterTheGameShowsTheAdFirst) {
    LoadFullScreenAd();
    StartTwoPlayerGame();
    EndTheGame();
    Choose("RePlayMenuObj", "ExitBtn");
    TapPath("ScaleObj/AlertWndObj/Window/YesBtn");
    EXPECT_EQ(adsShown, 1);
    EXPECT_EQ(Shown(), manager->titlePanel);
}

// One way off the board: the menu and button to tap, the screen that must follow and the back
// request it must receive. The name becomes the test's suffix.
struct LeaveCase {
    const char* name;
    const char* menu;
    const char* button;
    WND_LIST target;
    bool isBackReq;
};

// AlertsMenus already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class MenuLeaves : public AlertsMenus, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(MenuLeaves, ForTheirScreenWithTheirBackRequest) {
    const LeaveCase& c = GetParam();
    StartTwoPlayerGame();
    // The replay menu opens only once the game is over, so those cases finish it first.
    if (std::string(c.menu) == "RePlayMenuObj") EndTheGame();
    Choose(c.menu, c.button);
    EXPECT_FALSE(board->GetNode()->ActiveSelf());
    EXPECT_FALSE(board->AlertsMenus().PlayMenuObj()->ActiveSelf());
    EXPECT_FALSE(board->AlertsMenus().RePlayMenuObj()->ActiveSelf());
    Lumo::Node* target = nullptr;
    switch (c.target) {
        case WND_LIST::WND_TITLE:
            target = manager->titlePanel;
            break;
        case WND_LIST::WND_OPTION:
            target = manager->optionPanel;
            break;
        case WND_LIST::WND_RULESET:
            target = manager->rulePanel;
            break;
        // Stands for WND_KIFU_SAVE. A row with a further target needs its own case here, or it
        // would be compared with the save panel.
        default:
            target = manager->kifuSavePanel;
            break;
    }
    ASSERT_EQ(Shown(), target);
    EXPECT_EQ(LastCall(target).prev, WND_LIST::WND_GAME);
    EXPECT_EQ(LastCall(target).isBackReq, c.isBackReq);
}

// The last argument names the tests, so the first row runs as
// Handlers/MenuLeaves.ForTheirScreenWithTheirBackRequest/Save. Names must be unique and use
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Handlers, MenuLeaves,
    ::testing::Values(LeaveCase{"Save", "PlayMenuObj", "SaveBtn", WND_LIST::WND_KIFU_SAVE, true},
                      LeaveCase{"Options", "PlayMenuObj", "PauseBtn", WND_LIST::WND_OPTION, true},
                      LeaveCase{"SaveAfterTheGame", "RePlayMenuObj", "SaveBtn", WND_LIST::WND_KIFU_SAVE,
                                true},
                      LeaveCase{"NewGame", "RePlayMenuObj", "NewGameBtn", WND_LIST::WND_RULESET, true},
                      LeaveCase{"Title", "RePlayMenuObj", "KifuExitBtn", WND_LIST::WND_TITLE, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlertsMenus, ReturningFromOptionsKeepsTheGame) {
    StartTwoPlayerGame();
    TapPoint(2, 2);
    Choose("PlayMenuObj", "PauseBtn");
    Enter();  // the options screen goes back to the board
    EXPECT_EQ(Status(), MBridge::SS_ST_PLAY);
    EXPECT_TRUE(StoneShown(2, 2));
    EXPECT_FALSE(board->TouchMask()->ActiveSelf());
    TapPoint(3, 3);
    // Two moves in the record: the one played before the options screen and the one after it, so
    // the return did not start a new game.
    EXPECT_EQ(KifuSize(), 2);
}

TEST_F(AlertsMenus, NewGameAfterTheGameShowsTheAd) {
    LoadFullScreenAd();
    StartTwoPlayerGame();
    EndTheGame();
    Choose("RePlayMenuObj", "NewGameBtn");
    EXPECT_EQ(adsShown, 1);
}

TEST_F(AlertsMenus, ContinuingFromTheFinishedGameShowsTheAdAndPlaysOn) {
    LoadFullScreenAd();
    StartTwoPlayerGame();
    TapPoint(2, 2);
    EndTheGame();
    Choose("RePlayMenuObj", "ReplayBtn");
    EXPECT_EQ(adsShown, 1);
    // The engine had reached SS_ST_GAMEOVER in EndTheGame; the replay button takes it back to
    // play, with passing possible again.
    EXPECT_EQ(Status(), MBridge::SS_ST_PLAY);
    EXPECT_TRUE(board->Toolbar().itemPass()->GetNode()->ActiveSelf());
    EXPECT_TRUE(board->Toolbar().itemPass()->isEnabled);
}

TEST_F(AlertsMenus, MenuOverTheGalleryOverlayBringsThePlayerPanelsBack) {
    StartTwoPlayerGame();
    board->ShowGalleryOverlay();
    Choose("PlayMenuObj", "CancelBtn");
    // Opening the menu closes the overlay, and cancelling the menu does not bring it back.
    EXPECT_FALSE(board->IsGalleryOverlayShown());
    EXPECT_FALSE(board->Gallery().GalInfoObj()->ActiveSelf());
    EXPECT_TRUE(board->PlayerPanels().PocketTopItem1()->ActiveSelf());
    EXPECT_TRUE(board->PlayerPanels().PocketBottomItem1()->ActiveSelf());
}

TEST_F(AlertsMenus, PassNoticeEndsTheGameOnlyWithTwoPasses) {
    StartTwoPlayerGame();
    // The notice is raised directly, with no pass played, so its OK finds nothing to end and the
    // game stays in play.
    board->showAlertWnd(MBridge::ALERT_TYPE_OK, "パスです。", MBridge::ALERT_CALLBACK_PASS);
    EXPECT_FALSE(board->AlertsMenus().AlertYesBtnObj()->ActiveSelf());
    EXPECT_TRUE(board->AlertsMenus().AlertOkBtnObj()->ActiveSelf());
    TapPath("ScaleObj/AlertWndObj/Window/OkBtn");
    EXPECT_FALSE(AlertShown());
    EXPECT_EQ(Status(), MBridge::SS_ST_PLAY);
}

TEST_F(AlertsMenus, ALaterAlertReplacesTheOpenOne) {
    StartTwoPlayerGame();
    board->showAlertWnd(MBridge::ALERT_TYPE_YN, "投了しますか?", MBridge::ALERT_CALLBACK_TORYO);
    // Alerts do not queue: text, type and callback are all overwritten, so OK runs the ATARI
    // callback and the resignation is never carried out.
    board->showAlertWnd(MBridge::ALERT_TYPE_OK, "アタリです。", MBridge::ALERT_CALLBACK_ATARI);
    EXPECT_EQ(AlertText(), "アタリです。");
    EXPECT_EQ(board->AlertsMenus().nAlertType(), MBridge::ALERT_TYPE_OK);
    EXPECT_EQ(board->AlertsMenus().nAlertcallBackType(), MBridge::ALERT_CALLBACK_ATARI);
    TapPath("ScaleObj/AlertWndObj/Window/OkBtn");
    EXPECT_EQ(Status(), MBridge::SS_ST_PLAY);  // the resignation question is gone with it
    EXPECT_EQ(Engine::DoSS_IsToryo(), 0);
}

// No game is started here; -1 marks that no alert has been raised yet.
TEST_F(AlertsMenus, AlertStateIsUnsetUntilTheFirstAlert) {
    EXPECT_EQ(board->AlertsMenus().nAlertType(), -1);
    EXPECT_EQ(board->AlertsMenus().nAlertcallBackType(), -1);
}

}  // namespace
}  // namespace board::testing
