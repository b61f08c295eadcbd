#pragma once
// The project's own ads: a banner strip along the bottom of the canvas and a full-screen panel with
// a close button. Loading completes on the next frame, or fails when told to, so the game's
// failure path can be exercised.

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "AdService.h"
#include "BackKeyGuard.h"
#include "Lumo/Node.h"

namespace ads {

struct HouseAdOptions {
    bool failLoads = false;
};

class HouseAdService : public AdService {
  public:
    // Ads are drawn under `overlay`, a node above every screen.
    HouseAdService(Lumo::Node* overlay, HouseAdOptions options);
    ~HouseAdService() override;

    void SetPauseWhileFullScreen(bool pause) override { m_pauseWhileFullScreen = pause; }
    bool PausesWhileFullScreen() const { return m_pauseWhileFullScreen; }
    bool FullScreenShowing() const;
    void Initialize(std::function<void()> onComplete) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;

  private:
    Lumo::Node* m_overlay;
    HouseAdOptions m_options;
    bool m_pauseWhileFullScreen = false;
    std::unique_ptr<app::BackKeyGuard> m_pauseGuard;
    std::thread m_initThread;
};

}  // namespace ads
