#pragma once
// The title screen: the hub every back path ends at.

#include <string>

#include "ResumeOffer.h"
#include "WndPanelManager.h"
#include "platform/DeviceServices.h"

namespace app {

class TitlePanelManager : public WndPanelManager {
  public:
    TitlePanelManager(platform::DeviceServices& device, std::string rateUrl, std::string infoUrl);

    // The quit confirmation with a Yes and a No button.
    Lumo::Node* AlertWndObj = nullptr;
    // The line that tells the characters could not be updated at this start; hidden.
    Lumo::Node* UpdateNoticeObj = nullptr;

    // Finds the screen's widgets (the layout of BuildTitlePanel) and binds their handlers.
    void BindControls();
    // The kept game the title offers to go on with; none by default. Not owned.
    void SetResumeOffer(ResumeOffer* offer) { m_resume = offer; }
    void showWindow(IgoGame::WND_LIST prevWndID, bool isBackReq) override;
    // "続きから" shown exactly when a game is kept (also at start-up, when no showWindow runs).
    void RefreshContinueButton();
    // Shown until the player leaves the title screen.
    void ShowUpdateFailedNotice();

    // "続きから": the kept game on the board, as it stood.
    void onClickContinue();
    void onClickGame();
    void onClickGallery();
    void onClickKifuOpen();
    void onClickOption();
    void onClickRate();
    void onClickInfo();
    void onAlertYes();
    void onAlertNo();

  protected:
    IgoGame::WND_LIST LeavingWndID() const override { return IgoGame::WND_LIST::WND_TITLE; }
    void OnUpdate(const Lumo::FrameTime& time) override;

  private:
    platform::DeviceServices& m_device;
    std::string m_rateUrl;
    std::string m_infoUrl;
    ResumeOffer* m_resume = nullptr;
};

}  // namespace app
