/*
 * Owns the engine's life span, switches between the nine screens and keeps a banner and an
 * interstitial ad requested. Start-up ends with the ad service, whose ready callback leads to both
 * requests on the main thread. A switch hides all panels and then leaves it to the wanted panel's
 * controller to show itself. Ad events go out through the public signals, except that a closed
 * interstitial leads to a new request instead.
 */
#include "PanelManager.h"

#include "GameEngineInterface.h"
#include "Global.h"
#include "Lumo/Node.h"
#include "Lumo/Scene.h"
#include "WndPanelManager.h"

namespace app {

using IgoGame::WND_LIST;

PanelManager::PanelManager(ads::AdService& adService, std::string bannerAdUnitId,
                           std::string interstitialAdUnitId)
    : m_adService(adService),
      m_bannerAdUnitId(std::move(bannerAdUnitId)),
      m_interstitialAdUnitId(std::move(interstitialAdUnitId)) {}

PanelManager::~PanelManager() {
    // Nothing is saved at the end of the run; the engine goes last.
    if (m_engineConstructed) GameEngineInterface::DoDeleteEngine();
}

void PanelManager::StartUp(const std::vector<std::uint8_t>& josekiBook) {
    GameEngineInterface::DoConstructEngine(josekiBook);
    m_engineConstructed = true;
    Global::AutoLoadSysProc();
    InitializeAds();
}

void PanelManager::InitializeAds() {
    // Set ahead of Initialize, whose callback may start the ad requests.
    m_adService.SetPauseWhileFullScreen(true);
    // The SDK may call back on any thread: the requests are only handed to the main thread.
    // (The ad service outlives no scene: it is torn down first.)
    m_adService.Initialize([scene = GetScene(), this] {
        scene->RunOnMainThread([this] {
            RequestBannerAd();
            RequestAndLoadInterstitialAd();
        });
    });
}

std::array<Lumo::Node*, 9> PanelManager::Panels() const {
    // The hiding order of disableAll.
    return {titlePanel,    optionPanel,  rulePanel,          gamePanel,  kifuSavePanel,
            kifuOpenPanel, galleryPanel, galleryDetailPanel, chaSelPanel};
}

Lumo::Node* PanelManager::PanelOf(WND_LIST id) const {
    switch (id) {
        case WND_LIST::WND_TITLE:
            return titlePanel;
        case WND_LIST::WND_OPTION:
            return optionPanel;
        case WND_LIST::WND_RULESET:
            return rulePanel;
        case WND_LIST::WND_KIFU_SAVE:
            return kifuSavePanel;
        case WND_LIST::WND_KIFU_OPEN:
            return kifuOpenPanel;
        case WND_LIST::WND_GAME:
            return gamePanel;
        case WND_LIST::WND_GALLERY:
            return galleryPanel;
        case WND_LIST::WND_GALLERY_DETAIL:
            return galleryDetailPanel;
        case WND_LIST::WND_CHARACTER_SELECT:
            return chaSelPanel;
        default:
            return nullptr;
    }
}

// Null when the panel was never assigned or its node carries no controller.
WndPanelManager* PanelManager::Controller(Lumo::Node* panel) const {
    return panel ? panel->GetComponent<WndPanelManager>() : nullptr;
}

void PanelManager::SwitchWindow(WND_LIST nPrevWndID, WND_LIST nNextWndId, bool isBackReq) {
    const int next = static_cast<int>(nNextWndId);
    // Checked before anything is hidden, so an identifier such as 0 or 10 leaves the present
    // screen up.
    if (next < 1 || next > 9) return;
    // The wanted panel is hidden too, even if it was already showing; showWindow below has to
    // bring it up again.
    disableAll();
    WndPanelManager* controller = Controller(PanelOf(nNextWndId));
    if (!controller) return;
    // The record open screen never takes a back request.
    const bool back = nNextWndId == WND_LIST::WND_KIFU_OPEN ? false : isBackReq;
    controller->showWindow(nPrevWndID, back);
}

void PanelManager::disableAll() {
    for (Lumo::Node* panel : Panels()) {
        if (panel) panel->SetActive(false);
    }
}

void PanelManager::ShowInterstitialAd() {
    // An ad that is still loading is passed over without waiting, so a call may show nothing.
    if (interstitialAd && interstitialAd->IsLoaded()) interstitialAd->Show();
}

// Closing is the one event in which the two ads differ, so its handler is a parameter. The
// handlers capture this and must not be called once the manager is gone.
void PanelManager::AttachHandlers(ads::AdEvents& events, std::function<void()> onClosed) {
    events.onLoaded = [this] { OnAdLoadedEvent(); };
    events.onFailedToLoad = [this] { OnAdFailedToLoadEvent(); };
    events.onOpening = [this] { OnAdOpeningEvent(); };
    events.onClosed = std::move(onClosed);
    events.onLeavingApplication = [this] { OnAdLeavingApplicationEvent(); };
}

void PanelManager::RequestBannerAd() {
    DestroyBannerAd();
    bannerView = m_adService.CreateBanner(m_bannerAdUnitId);
    // Attached before LoadAd, so a result reported during that call still reaches the handlers.
    AttachHandlers(bannerView->events, [this] { OnAdClosedEvent(); });
    bannerView->LoadAd(ads::AdRequest{});
}

void PanelManager::RequestAndLoadInterstitialAd() {
    DestroyInterstitialAd();
    interstitialAd = m_adService.CreateInterstitial(m_interstitialAdUnitId);
    AttachHandlers(interstitialAd->events, [this] { HandleInterstitialClosed(); });
    interstitialAd->LoadAd(ads::AdRequest{});
}

void PanelManager::HandleInterstitialClosed() {
    RequestAndLoadInterstitialAd();
}

void PanelManager::DestroyBannerAd() {
    // With no banner yet there is nothing to do, which lets RequestBannerAd call this the first
    // time as well.
    if (!bannerView) return;
    bannerView->Destroy();
    bannerView.reset();
}

void PanelManager::DestroyInterstitialAd() {
    if (!interstitialAd) return;
    interstitialAd->Destroy();
    interstitialAd.reset();
}

}  // namespace app
