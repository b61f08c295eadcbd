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
    nAlertType = AlertType;
    nAlertcallBackType = callBackType;
    AlertMsgLb->text = content;
    const bool question = AlertType == MBridge::ALERT_TYPE_YN;
    AlertYesBtnObj->SetActive(question);
    AlertNoBtnObj->SetActive(question);
    AlertOkBtnObj->SetActive(!question);
    AlertWndObj->SetActive(true);
}

void GamePanelManager::onAlertYes() {
    switch (nAlertcallBackType) {
        case MBridge::ALERT_CALLBACK_EXIT:
            if (Engine::DoSS_GetStatus() == MBridge::SS_ST_GAMEOVER) Manager()->ShowInterstitialAd();
            Leave(WND_LIST::WND_TITLE, false);
            break;
        case MBridge::ALERT_CALLBACK_TORYO:
            m_model.Resign();
            procGameOver();
            break;
        default:
            break;
    }
    AlertWndObj->SetActive(false);
}

void GamePanelManager::showSaveErrAlert() {
    showAlertWnd(MBridge::ALERT_TYPE_OK, "保存できませんでした。", MBridge::ALERT_CALLBACK_SAVEERR);
}

void GamePanelManager::onAlertNo() {
    AlertWndObj->SetActive(false);
}

void GamePanelManager::onAlertOK() {
    if (nAlertcallBackType == MBridge::ALERT_CALLBACK_PASS && m_model.Snapshot().passCount == 2)
        procGameOver();
    AlertWndObj->SetActive(false);
}

// ---- the menus --------------------------------------------------------------------------------

void GamePanelManager::onClickMenuBtn() {
    BoardZoomIn(-1, -1, -1);
    if (isSearching() || GameResultWnd->ActiveSelf() || !itemMenu->GetNode()->ActiveSelf() ||
        !itemMenu->isEnabled)
        return;
    if (Engine::DoSS_GetStatus() == MBridge::SS_ST_PLAY)
        PlayMenuObj->SetActive(true);
    else
        RePlayMenuObj->SetActive(true);
    if (IsGalleryOverlayShown()) HideGalleryOverlay();
}

void GamePanelManager::hideMenus() {
    PlayMenuObj->SetActive(false);
    RePlayMenuObj->SetActive(false);
}

void GamePanelManager::clickExit() {
    StopHint();
    showAlertWnd(MBridge::ALERT_TYPE_YN, "ゲームを終了しますか？", MBridge::ALERT_CALLBACK_EXIT);
    hideMenus();
}

void GamePanelManager::clickSave() {
    StopHint();
    Leave(WND_LIST::WND_KIFU_SAVE, true);
    hideMenus();
}

void GamePanelManager::clickPause() {
    StopHint();
    Leave(WND_LIST::WND_OPTION, true);
    hideMenus();
}

void GamePanelManager::clickCancel() {
    hideMenus();
}

void GamePanelManager::clickKifuExit() {
    Leave(WND_LIST::WND_TITLE, false);
    hideMenus();
}

void GamePanelManager::clickNewGame() {
    if (Engine::DoSS_GetStatus() == MBridge::SS_ST_GAMEOVER) Manager()->ShowInterstitialAd();
    Leave(WND_LIST::WND_RULESET, true);
    hideMenus();
}

void GamePanelManager::clickReplay() {
    if (Engine::DoSS_GetStatus() == MBridge::SS_ST_GAMEOVER) Manager()->ShowInterstitialAd();
    hideMenus();
    onReopen();
    updateToolbar();
}

// ---- entering and leaving the screen, the back key -----------------------------------------------------

Lumo::Routine GamePanelManager::startWndAction() {
    TouchMask->SetActive(false);
    co_await WndPanelManager::startWndAction();
}

Lumo::Routine GamePanelManager::destoryWndAction(WND_LIST nextWnd, bool isBackReq) {
    TouchMask->SetActive(true);
    // The switch hides this panel, which ends this routine too.
    Manager()->SwitchWindow(WND_LIST::WND_GAME, nextWnd, isBackReq);
    co_return;
}

void GamePanelManager::OnUpdate(const Lumo::FrameTime&) {
    UpdateTouchDownTarget();
    if (GetScene()->Input().backKeyDown) onClickMenuBtn();
}

}  // namespace board
