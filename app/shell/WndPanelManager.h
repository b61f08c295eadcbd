#pragma once
// The protocol every screen controller follows: shown by the PanelManager, fades in over 0.3 s,
// and leaves by asking the PanelManager for the next screen.

#include "IgoGameEnums.h"
#include "Lumo/Behaviour.h"
#include "Lumo/Routine.h"

namespace app {

class PanelManager;

class WndPanelManager : public Lumo::Behaviour {
  public:
    // The node that carries the PanelManager.
    Lumo::Node* UIManager = nullptr;

    // Called only by PanelManager::SwitchWindow. Screens that have no back path ignore isBackReq.
    virtual void showWindow(IgoGame::WND_LIST prevWndID, bool isBackReq) = 0;

    static constexpr double kFadeSeconds = 0.3;

  protected:
    // The identifier handed on as the previous screen when this one leaves.
    virtual IgoGame::WND_LIST LeavingWndID() const = 0;

    // Makes the panel visible and starts its fade-in.
    void ShowPanel();
    // A screen may prepare itself before the fade, or tidy up before the switch.
    virtual Lumo::Routine startWndAction();
    virtual Lumo::Routine destoryWndAction(IgoGame::WND_LIST nextWnd, bool isBackReq);
    // Starts the leave routine on this panel.
    void Leave(IgoGame::WND_LIST nextWnd, bool isBackReq = false);
    PanelManager* Manager() const;
};

}  // namespace app
