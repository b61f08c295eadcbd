#include <gtest/gtest.h>

#include "Lumo/Button.h"
#include "ShellFixture.h"

namespace app::testing {
namespace {

// The SDK's completion comes from another thread; frames run until its work has been picked up.
void InitializeAndSettle(ShellFixture& f) {
    f.manager->InitializeAds();
    ASSERT_TRUE(f.harness.FramesUntil([&] { return f.manager->interstitialAd != nullptr; }))
        << "the SDK never completed its initialisation";
    f.harness.Step(0.1);
}

Lumo::Node* AdNode(ShellFixture& f, const char* name) { return f.harness.Root()->Find(std::string("AdLayer/") + name); }

TEST(HouseAds, BannerStaysAndInterstitialShowsOncePerLoad) {
    ShellFixture f;
    int loaded = 0, opening = 0;
    f.manager->OnAdLoadedEvent.Connect([&] { ++loaded; });
    f.manager->OnAdOpeningEvent.Connect([&] { ++opening; });
    EXPECT_EQ(f.manager->interstitialAd, nullptr);
    f.manager->ShowInterstitialAd();  // SDK not ready: nothing
    InitializeAndSettle(f);
    ASSERT_NE(f.manager->bannerView, nullptr);
    EXPECT_NE(AdNode(f, "Banner"), nullptr);
    EXPECT_EQ(loaded, 2);
    ASSERT_TRUE(f.manager->interstitialAd->IsLoaded());

    f.manager->ShowInterstitialAd();
    EXPECT_EQ(opening, 1);
    Lumo::Node* close = AdNode(f, "Interstitial/CloseBtn");
    ASSERT_NE(close, nullptr);
    f.manager->ShowInterstitialAd();  // already showing: no second one
    EXPECT_EQ(opening, 1);

    // Closing requests the next one at once, which loads in a following frame.
    close->GetComponent<Lumo::Button>()->Click();
    f.harness.Step(0.1);
    EXPECT_EQ(AdNode(f, "Interstitial"), nullptr);
    EXPECT_TRUE(f.manager->interstitialAd->IsLoaded());
    EXPECT_EQ(loaded, 3);
    EXPECT_NE(AdNode(f, "Banner"), nullptr);
}

TEST(HouseAds, FailedLoadIsNotRetriedAndShowsNothing) {
    ShellFixture f(ads::HouseAdOptions{true});
    int failed = 0, opening = 0;
    f.manager->OnAdFailedToLoadEvent.Connect([&] { ++failed; });
    f.manager->OnAdOpeningEvent.Connect([&] { ++opening; });
    InitializeAndSettle(f);
    EXPECT_EQ(failed, 2);
    f.manager->ShowInterstitialAd();
    f.harness.Step(1.0);
    EXPECT_EQ(opening, 0);
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(AdNode(f, "Interstitial"), nullptr);
}

}  // namespace
}  // namespace app::testing
