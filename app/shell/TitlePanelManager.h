#pragma once
// The title screen: the hub every back path ends at.

#include <string>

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
    void showWindow(IgoGame::WND_LIST prevWndID, bool isBackReq) override;
    // Shown until the player leaves the title screen.
    void ShowUpdateFailedNotice();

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
};

}  // namespace app
