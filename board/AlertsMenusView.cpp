/*
 * Shows and hides the alert and the menus by switching the nodes handed over in Bind, which must
 * therefore run first. What is visible is kept in the nodes alone; only the kinds of the last
 * alert are stored here.
 */
#include "AlertsMenusView.h"

#include "Lumo/Button.h"
#include "Lumo/Label.h"
#include "Lumo/Node.h"
#include "MBridge.h"

namespace board {

void AlertsMenusView::Bind(const Scenes::BoardAlertNodes& alert, const Scenes::BoardMenuNodes& menus) {
    m_alert = alert;
    m_menus = menus;
}

void AlertsMenusView::showAlertWnd(int AlertType, const std::string& content, int callBackType) {
    m_nAlertType = AlertType;
    m_nAlertcallBackType = callBackType;
    m_alert.message->text = content;
    // Any type other than ALERT_TYPE_YN gets the single OK button.
    const bool question = AlertType == MBridge::ALERT_TYPE_YN;
    AlertYesBtnObj()->SetActive(question);
    AlertNoBtnObj()->SetActive(question);
    AlertOkBtnObj()->SetActive(!question);
    m_alert.window->SetActive(true);
}

// The stored kinds stay as they are, so they can still be read after the window has closed.
void AlertsMenusView::HideAlert() {
    m_alert.window->SetActive(false);
}

bool AlertsMenusView::AlertShown() const {
    return m_alert.window->ActiveSelf();
}

void AlertsMenusView::ShowMenu(bool inPlay) {
    (inPlay ? m_menus.play.window : m_menus.replay.window)->SetActive(true);
}

// Hides both, so callers need not know which one was opened.
void AlertsMenusView::HideMenus() {
    m_menus.play.window->SetActive(false);
    m_menus.replay.window->SetActive(false);
}

Lumo::Node* AlertsMenusView::AlertYesBtnObj() const {
    return m_alert.yes->GetNode();
}

Lumo::Node* AlertsMenusView::AlertNoBtnObj() const {
    return m_alert.no->GetNode();
}

Lumo::Node* AlertsMenusView::AlertOkBtnObj() const {
    return m_alert.ok->GetNode();
}

}  // namespace board
