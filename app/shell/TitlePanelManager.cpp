/*
 * Runs the title screen: a tap either leaves for another screen through Leave or acts in place, as
 * the web and quit buttons do. BindControls has to run before anything else, because it fills the
 * node pointers that showWindow, OnUpdate and the alert handlers use. The kept game is reached
 * through m_resume, which stays null until an offer is set.
 */
#include "TitlePanelManager.h"

#include "Global.h"
#include "Lumo/Button.h"
#include "Lumo/Node.h"
#include "Lumo/Scene.h"
#include "Lumo/TransformUtils.h"
#include "scenes/layouts/TitleLayout.h"

namespace app {

using IgoGame::WND_LIST;

TitlePanelManager::TitlePanelManager(platform::DeviceServices& device, std::string rateUrl,
                                     std::string infoUrl)
    : m_device(device), m_rateUrl(std::move(rateUrl)), m_infoUrl(std::move(infoUrl)) {}

void TitlePanelManager::BindControls() {
    // Paths are relative to this panel's node. The handler is captured by value, so it outlives
    // this call; `this` is captured raw, so the controller must outlive the clicks.
    const auto bind = [this](const char* path, void (TitlePanelManager::*handler)()) {
        Lumo::TransformUtils::GetChild<Lumo::Button>(GetNode(), path)->onClick = [this, handler] {
            (this->*handler)();
        };
    };
    bind("ContinueBtn", &TitlePanelManager::onClickContinue);
    bind("GameBtn", &TitlePanelManager::onClickGame);
    bind("GalleryBtn", &TitlePanelManager::onClickGallery);
    bind("KifuOpenBtn", &TitlePanelManager::onClickKifuOpen);
    bind("OptionBtn", &TitlePanelManager::onClickOption);
    bind("RateBtn", &TitlePanelManager::onClickRate);
    bind("InfoBtn", &TitlePanelManager::onClickInfo);
    bind("AlertWnd/Window/YesBtn", &TitlePanelManager::onAlertYes);
    bind("AlertWnd/Window/NoBtn", &TitlePanelManager::onAlertNo);
    AlertWndObj = Lumo::TransformUtils::GetChild(GetNode(), "AlertWnd");
    UpdateNoticeObj = Lumo::TransformUtils::GetChild(GetNode(), "UpdateNotice");
}

void TitlePanelManager::showWindow(WND_LIST, bool) {
    // Each entry clears the notice, so ShowUpdateFailedNotice has an effect only when called after
    // this.
    UpdateNoticeObj->SetActive(false);
    RefreshContinueButton();
    ShowPanel();
}

void TitlePanelManager::RefreshContinueButton() {
    // HasGame may drop a damaged game, so this is more than a query.
    Scenes::ShowContinueButton(GetNode(), m_resume && m_resume->HasGame());
}

void TitlePanelManager::ShowUpdateFailedNotice() {
    UpdateNoticeObj->SetActive(true);
}

void TitlePanelManager::onClickContinue() {
    // The offer can fail even though the button was shown; the title then stays and the button's
    // state is worked out again.
    if (m_resume && m_resume->OpenGame())
        Leave(WND_LIST::WND_GAME);
    else
        RefreshContinueButton();
}

void TitlePanelManager::onClickGame() {
    // Set before Leave, which starts the switch.
    Global::m_nGameType = IgoGame::GAME_TYPE::COM_MAN;
    Leave(WND_LIST::WND_CHARACTER_SELECT);
}

void TitlePanelManager::onClickGallery() {
    Leave(WND_LIST::WND_GALLERY);
}
void TitlePanelManager::onClickKifuOpen() {
    Leave(WND_LIST::WND_KIFU_OPEN);
}
void TitlePanelManager::onClickOption() {
    Leave(WND_LIST::WND_OPTION);
}

// Only web addresses from the build settings ever reach the browser.
void TitlePanelManager::onClickRate() {
    if (platform::IsWebAddress(m_rateUrl)) m_device.OpenUrl(m_rateUrl);
}

void TitlePanelManager::onClickInfo() {
    if (platform::IsWebAddress(m_infoUrl)) m_device.OpenUrl(m_infoUrl);
}

void TitlePanelManager::onAlertYes() {
    // Closed first, so the dialog is not left open if Quit returns.
    AlertWndObj->SetActive(false);
    m_device.Quit();
}

void TitlePanelManager::onAlertNo() {
    AlertWndObj->SetActive(false);
}

void TitlePanelManager::OnUpdate(const Lumo::FrameTime&) {
    if (GetScene()->Input().backKeyDown && !AlertWndObj->ActiveSelf()) AlertWndObj->SetActive(true);
}

}  // namespace app
