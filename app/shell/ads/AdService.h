#pragma once
// The advertising SDK as the game sees it. A mobile SDK is one implementation; the desktop build
// uses the house ads of HouseAdService.

#include <functional>
#include <memory>
#include <string>

namespace ads {

// An ad request without targeting.
struct AdRequest {};

// Handlers an ad raises; any may be empty.
struct AdEvents {
    std::function<void()> onLoaded;
    std::function<void()> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void()> onClosed;
    std::function<void()> onLeavingApplication;
};

class BannerView {
  public:
    virtual ~BannerView() = default;
    AdEvents events;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Destroy() = 0;
};

class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;
    AdEvents events;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

class AdService {
  public:
    virtual ~AdService() = default;
    // Whether the application pauses while a full-screen ad covers it.
    virtual void SetPauseWhileFullScreen(bool pause) = 0;
    // `onComplete` may be called on any thread.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // A full-width banner that adapts to the screen, at its bottom edge.
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
};

}  // namespace ads
