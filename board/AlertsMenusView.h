#pragma once
// The board screen's alert window and its two menus: which of them shows, the alert's text and
// buttons, and the kinds of the last alert. What an answer or a menu choice does is the
// controller's (AlertsMenus.cpp).

#include <string>

#include "scenes/layouts/BoardScreenNodes.h"

namespace board {

class AlertsMenusView {
  public:
    void Bind(const Scenes::BoardAlertNodes& alert, const Scenes::BoardMenuNodes& menus);

    // A Yes/No question (ALERT_TYPE_YN) or an OK notice; it replaces an alert already open.
    void showAlertWnd(int AlertType, const std::string& content, int callBackType);
    void HideAlert();
    bool AlertShown() const;

    // The play menu, or the menu of every other status.
    void ShowMenu(bool inPlay);
    void HideMenus();

    // Both -1 until the first alert, then the last alert's.
    int nAlertType() const { return m_nAlertType; }
    int nAlertcallBackType() const { return m_nAlertcallBackType; }

    Lumo::Node* AlertWndObj() const { return m_alert.window; }
    Lumo::Label* AlertMsgLb() const { return m_alert.message; }
    Lumo::Node* AlertYesBtnObj() const;
    Lumo::Node* AlertNoBtnObj() const;
    Lumo::Node* AlertOkBtnObj() const;
    Lumo::Node* PlayMenuObj() const { return m_menus.play.window; }
    Lumo::Node* RePlayMenuObj() const { return m_menus.replay.window; }

  private:
    Scenes::BoardAlertNodes m_alert;
    Scenes::BoardMenuNodes m_menus;
    int m_nAlertType = -1;
    int m_nAlertcallBackType = -1;
};

}  // namespace board
