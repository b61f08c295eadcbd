#pragma once
// The root controller: start-up and shutdown of the engine and settings, the switch between the
// nine screens, and the two advertisements.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "IgoGameEnums.h"
#include "Lumo/Behaviour.h"
#include "Lumo/Signal.h"
#include "ads/AdService.h"

namespace app {

class WndPanelManager;

class PanelManager : public Lumo::Behaviour {
  public:
    PanelManager(ads::AdService& adService, std::string bannerAdUnitId, std::string interstitialAdUnitId);
    ~PanelManager() override;

    Lumo::Node* titlePanel = nullptr;
    Lumo::Node* optionPanel = nullptr;
    Lumo::Node* rulePanel = nullptr;
    Lumo::Node* gamePanel = nullptr;
    Lumo::Node* kifuSavePanel = nullptr;
    Lumo::Node* kifuOpenPanel = nullptr;
    Lumo::Node* galleryPanel = nullptr;
    Lumo::Node* galleryDetailPanel = nullptr;
    Lumo::Node* chaSelPanel = nullptr;

    std::unique_ptr<ads::BannerView> bannerView;
    std::unique_ptr<ads::InterstitialAd> interstitialAd;

    Lumo::Signal<> OnAdLoadedEvent;
    Lumo::Signal<> OnAdFailedToLoadEvent;
    Lumo::Signal<> OnAdOpeningEvent;
    Lumo::Signal<> OnAdClosedEvent;
    Lumo::Signal<> OnAdLeavingApplicationEvent;
    Lumo::Signal<> OnAdFailedToShowEvent;
    Lumo::Signal<> OnUserEarnedRewardEvent;

    // Start-up after the global defaults: the engine from the joseki book, the saved settings,
    // then the advertising SDK.
    void StartUp(const std::vector<std::uint8_t>& josekiBook);
    // The last step of start-up: the SDK pauses the game under a full-screen ad, and once it is
    // ready the two ads are requested on the main thread.
    void InitializeAds();

    void SwitchWindow(IgoGame::WND_LIST nPrevWndID, IgoGame::WND_LIST nNextWndId, bool isBackReq);
    void disableAll();

    void ShowInterstitialAd();
    void RequestBannerAd();
    void RequestAndLoadInterstitialAd();
    void DestroyBannerAd();
    void DestroyInterstitialAd();
    void HandleInterstitialClosed();

  private:
    // The nine panels in the order disableAll hides them.
    std::array<Lumo::Node*, 9> Panels() const;
    // The panel a screen identifier 1..9 shows.
    Lumo::Node* PanelOf(IgoGame::WND_LIST id) const;
    WndPanelManager* Controller(Lumo::Node* panel) const;
    void AttachHandlers(ads::AdEvents& events, std::function<void()> onClosed);

    ads::AdService& m_adService;
    std::string m_bannerAdUnitId;
    std::string m_interstitialAdUnitId;
    bool m_engineConstructed = false;
};

}  // namespace app
