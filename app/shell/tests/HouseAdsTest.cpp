#include <gtest/gtest.h>

#include "Lumo/Button.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/Sprite.h"
#include "Lumo/WorldTransform.h"
#include "TitleFixture.h"
#include "scenes/layouts/UiKit.h"

namespace app::testing {
namespace {

// The SDK's completion comes from another thread; frames run until its work has been picked up.
void InitializeAndSettle(ShellFixture& f) {
    f.manager->InitializeAds();
    ASSERT_TRUE(f.harness.FramesUntil([&] { return f.manager->interstitialAd != nullptr; }))
        << "the SDK never completed its initialisation";
    f.harness.Step(0.1);
}

Lumo::Rect ImageRect(const Lumo::Node& node) {
    return Lumo::ImageWorldRect(*node.GetComponent<Lumo::Image>(), Lumo::ComputeWorldState(node));
}

Lumo::Node* AdNode(ShellFixture& f, const char* name) {
    return f.harness.Root()->Find(std::string("AdLayer/") + name);
}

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

// The back key pressed at a full-screen ad reaches no screen: the game is paused under it.
TEST(HouseAds, BackKeyDoesNothingWhileTheFullScreenAdCovers) {
    TitleFixture f;
    InitializeAndSettle(f);
    f.manager->ShowInterstitialAd();
    ASSERT_TRUE(f.adService->FullScreenShowing());
    f.harness.BackKey();
    EXPECT_FALSE(f.title->AlertWndObj->ActiveSelf());
    EXPECT_NE(AdNode(f, "Interstitial"), nullptr);

    f.harness.Tap(*AdNode(f, "Interstitial/CloseBtn"));
    EXPECT_FALSE(f.adService->FullScreenShowing());
    f.harness.BackKey();
    EXPECT_TRUE(f.title->AlertWndObj->ActiveSelf()) << "once the ad is closed the key works again";
}

// The close button is drawn (a button of the screens' own kind, not a sprite the artwork lacks),
// its label reads on it, it lies below the ad's card, clear of the card and the banner, and
// nothing of the screen beneath shows through around it.
TEST(HouseAds, CloseButtonIsAHouseButtonBelowTheCard) {
    ShellFixture f;
    InitializeAndSettle(f);
    f.manager->ShowInterstitialAd();
    Lumo::Node* close = AdNode(f, "Interstitial/CloseBtn");
    ASSERT_NE(close, nullptr);
    const auto* image = close->GetComponent<Lumo::Image>();
    EXPECT_TRUE(image->texture || Lumo::SpriteRegistry::Shared().Find(image->spriteName))
        << "nothing to draw the button with";
    EXPECT_EQ(close->Find("Text")->GetComponent<Lumo::Label>()->color, Scenes::Ui::Palette::kInk);
    EXPECT_EQ(AdNode(f, "Interstitial")->GetComponent<Lumo::Image>()->color.a, 1)
        << "the screen beneath shows";

    const Lumo::Rect button = ImageRect(*close);
    const Lumo::Rect card = ImageRect(*AdNode(f, "Interstitial/Card"));
    const Lumo::Rect banner = ImageRect(*AdNode(f, "Banner"));
    EXPECT_LE(button.YMax(), card.y) << "over the card";
    EXPECT_GE(button.y, banner.YMax()) << "over the banner";
    EXPECT_NEAR(button.x + button.width / 2, 0, 0.5f) << "not centred";
}

}  // namespace
}  // namespace app::testing
