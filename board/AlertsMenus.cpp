// The alert window, the two menus, the back key and leaving the board for another screen.

#include "GameEngineInterface.h"
#include "GamePanelManager.h"
#include "Lumo/Button.h"
#include "Lumo/Label.h"
#include "Lumo/Scene.h"
#include "MBridge.h"
#include "PanelManager.h"

namespace board {

using Engine = GameEngineInterface;
using IgoGame::WND_LIST;

// ---- the alert window -------------------------------------------------------------------------

void GamePanelManager::showAlertWnd(int AlertType, const std::string& content, int callBackType) {
    m_alertsMenus.showAlertWnd(AlertType, content, callBackType);
}

// One Yes button serves every question: the callback type stored when the alert was opened selects
// the action. An unknown type does nothing but close the window.
void GamePanelManager::onAlertYes() {
    switch (m_alertsMenus.nAlertcallBackType()) {
        case MBridge::ALERT_CALLBACK_EXIT:
            // The status is asked before Abandon, so it is that of the game being left; the
            // advertisement belongs to finished games only.
            if (Engine::DoSS_GetStatus() == MBridge::SS_ST_GAMEOVER) Manager()->ShowInterstitialAd();
            m_model.Abandon();
            Leave(WND_LIST::WND_TITLE, false);
            break;
        case MBridge::ALERT_CALLBACK_TORYO:
            m_model.Resign();
            procGameOver();
            break;
        default:
            break;
    }
    m_alertsMenus.HideAlert();
}

void GamePanelManager::showSaveErrAlert() {
    showAlertWnd(MBridge::ALERT_TYPE_OK, "保存できませんでした。", MBridge::ALERT_CALLBACK_SAVEERR);
}

void GamePanelManager::onAlertNo() {
    m_alertsMenus.HideAlert();
}

// The end of the game waits for the pass notice to be acknowledged. With passCount 2, OK runs
// procGameOver; after a single pass, or for any other notice, it only closes the window.
void GamePanelManager::onAlertOK() {
    if (m_alertsMenus.nAlertcallBackType() == MBridge::ALERT_CALLBACK_PASS &&
        m_model.Snapshot().passCount == 2)
        procGameOver();
    m_alertsMenus.HideAlert();
}

// ---- the menus --------------------------------------------------------------------------------

void GamePanelManager::onClickMenuBtn() {
    // Comes before the checks, so it takes effect even when the menu then stays closed.
    BoardZoomIn(-1, -1, -1);
    if (isSearching() || m_result.Shown() || !m_toolbar.MenuUsable()) return;
    m_alertsMenus.ShowMenu(Engine::DoSS_GetStatus() == MBridge::SS_ST_PLAY);
    if (IsGalleryOverlayShown()) HideGalleryOverlay();
}

// Only asks the question. The game is abandoned and the screen left in onAlertYes, so answering No
// changes nothing but the alert.
void GamePanelManager::clickExit() {
    StopHint();
    showAlertWnd(MBridge::ALERT_TYPE_YN, "ゲームを終了しますか？", MBridge::ALERT_CALLBACK_EXIT);
    m_alertsMenus.HideMenus();
}

void GamePanelManager::clickSave() {
    StopHint();
    Leave(WND_LIST::WND_KIFU_SAVE, true);
    m_alertsMenus.HideMenus();
}

void GamePanelManager::clickPause() {
    StopHint();
    Leave(WND_LIST::WND_OPTION, true);
    m_alertsMenus.HideMenus();
}

void GamePanelManager::clickCancel() {
    m_alertsMenus.HideMenus();
}

// Goes to the title at once, with no question and no Abandon, unlike clickExit.
void GamePanelManager::clickKifuExit() {
    Leave(WND_LIST::WND_TITLE, false);
    m_alertsMenus.HideMenus();
}

void GamePanelManager::clickNewGame() {
    if (Engine::DoSS_GetStatus() == MBridge::SS_ST_GAMEOVER) Manager()->ShowInterstitialAd();
    Leave(WND_LIST::WND_RULESET, true);
    m_alertsMenus.HideMenus();
}

// Stays on this screen and reopens it, where clickNewGame leaves for the rule screen. The status
// is checked first, while it is still that of the finished game.
void GamePanelManager::clickReplay() {
    if (Engine::DoSS_GetStatus() == MBridge::SS_ST_GAMEOVER) Manager()->ShowInterstitialAd();
    m_alertsMenus.HideMenus();
    onReopen();
    updateToolbar();
}

// ---- entering and leaving the screen, the back key -----------------------------------------------------

Lumo::Routine GamePanelManager::startWndAction() {
    // The mask was switched on by destoryWndAction when the screen was last left, so it has to
    // come off again on entry.
    m_touchMask->SetActive(false);
    co_await WndPanelManager::startWndAction();
}

// The order matters: the mask goes on first, the territory is counted while this routine can still
// run, and the switch comes last because nothing after it can be relied on.
Lumo::Routine GamePanelManager::destoryWndAction(WND_LIST nextWnd, bool isBackReq) {
    m_touchMask->SetActive(true);
    // The corrections are the board's until it is left: from here the engine counts them, for a
    // record saved now as for anything after.
    if (m_model.Snapshot().status == MBridge::SS_ST_GAMEOVER) m_model.CountTerritory(m_territory.m_byArea());
    // The switch hides this panel, which ends this routine too.
    Manager()->SwitchWindow(WND_LIST::WND_GAME, nextWnd, isBackReq);
    co_return;
}

void GamePanelManager::OnUpdate(const Lumo::FrameTime&) {
    UpdateTouchDownTarget();
    const Lumo::InputState& input = GetScene()->Input();
    m_longPress.Update(*GetNode(), input, longPressTarget(input));
    // The back key takes the same path as the menu button, so it is ignored during a search or
    // while the result is shown.
    if (input.backKeyDown) onClickMenuBtn();
}

}  // namespace board
