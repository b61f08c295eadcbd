/*
 * Brings a screen in and out with two routines started on its own node: one fades the panel in,
 * the other hands the switch to the PanelManager.
 */
#include "WndPanelManager.h"

#include "Lumo/Node.h"
#include "Lumo/Tween.h"
#include "PanelManager.h"

namespace app {

void WndPanelManager::ShowPanel() {
    GetNode()->SetActive(true);
    GetNode()->StartRoutine(startWndAction());
}

Lumo::Routine WndPanelManager::startWndAction() {
    // Without the tween component the panel appears at full strength, yet the routine still lasts
    // 0.3 s.
    if (auto* fade = GetNode()->GetComponent<Lumo::TweenCanvasGroup>()) {
        fade->startValue = 0;
        fade->endValue = 1;
        fade->playTime = static_cast<float>(kFadeSeconds);
        fade->PlayForward(true);
    }
    co_await Lumo::Wait(kFadeSeconds);
}

Lumo::Routine WndPanelManager::destoryWndAction(IgoGame::WND_LIST nextWnd, bool isBackReq) {
    // The switch hides this panel, which ends this routine too.
    Manager()->SwitchWindow(LeavingWndID(), nextWnd, isBackReq);
    co_return;
}

void WndPanelManager::Leave(IgoGame::WND_LIST nextWnd, bool isBackReq) {
    GetNode()->StartRoutine(destoryWndAction(nextWnd, isBackReq));
}

PanelManager* WndPanelManager::Manager() const {
    // UIManager must be set before the screen is first left.
    return UIManager->GetComponent<PanelManager>();
}

}  // namespace app
