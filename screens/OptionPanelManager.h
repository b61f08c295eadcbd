#pragma once
// The options screen: sound effects, last-move marker, joseki marks, zoom mode and control mode.
// Changes go straight into Global, so they are in force at once; they are saved on leaving.

#include <vector>

#include "IgoGameEnums.h"
#include "Lumo/Node.h"
#include "WndPanelManager.h"

namespace screens {

class OptionPanelManager : public app::WndPanelManager {
  public:
    // The value boxes of the five options.
    Lumo::Node* SoundEffObj = nullptr;
    Lumo::Node* LastMoveObj = nullptr;
    Lumo::Node* JosekiObj = nullptr;
    Lumo::Node* ZoomObj = nullptr;
    Lumo::Node* ControlObj = nullptr;
    // One picture per value: off/on, by LASTMOVE_ID, off/on, by ZOOM_MODE, by CONTROL_MODE.
    std::vector<Lumo::Node*> texSoundEff;
    std::vector<Lumo::Node*> texLastMove;
    std::vector<Lumo::Node*> texJoseki;
    std::vector<Lumo::Node*> texZoom;
    std::vector<Lumo::Node*> texControl;

    IgoGame::WND_LIST nPrevWndID = IgoGame::WND_LIST::WND_NONE;
    bool bIsBackReq = false;

    // Finds the widgets of the layout BuildOptionPanel makes and binds the buttons.
    void BindControls();

    void showWindow(IgoGame::WND_LIST prevWndID, bool isBackReq) override;
    void updateWindow();

    void onClickSoundEffect();
    void onClickShowLastMoveR();
    void onClickShowLastMoveL();
    void onClickShowJoseki();
    void onClickZoomR();
    void onClickZoomL();
    void onClickControlMode();
    void onClickBackBtn();

  protected:
    IgoGame::WND_LIST LeavingWndID() const override { return IgoGame::WND_LIST::WND_OPTION; }
    void OnUpdate(const Lumo::FrameTime& time) override;
};

}  // namespace screens
