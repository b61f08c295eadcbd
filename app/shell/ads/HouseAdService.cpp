#include "HouseAdService.h"

#include "Lumo/Button.h"
#include "Lumo/Canvas.h"
#include "Lumo/CanvasGroup.h"
#include "Lumo/Collider.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/Ref.h"
#include "Lumo/Routine.h"
#include "Lumo/Scene.h"
#include "scenes/layouts/UiKit.h"

namespace ads {
namespace {

constexpr float kBannerHeight = 100;
constexpr float kCardWidth = 600;
constexpr float kCardHeight = 760;
// Halfway between the card's bottom edge and the banner's top edge.
constexpr float kCloseButtonY = (-kCardHeight / 2 + (-Lumo::kCanvasHeight / 2 + kBannerHeight)) / 2;
const Lumo::Color kBannerColor{0.16f, 0.12f, 0.09f, 1};
const Lumo::Color kTextColor{0.98f, 0.93f, 0.82f, 1};
const Lumo::Color kShadeColor{0.07f, 0.05f, 0.04f, 1};

void Raise(const std::function<void()>& handler) {
    if (handler) handler();
}

Lumo::Label* AddText(Lumo::Node* node, const char* text, float size) {
    auto* label = node->AddComponent<Lumo::Label>();
    label->text = text;
    label->fontSize = size;
    label->color = kTextColor;
    return label;
}

// Reports the result of a load in the next frame, as an SDK would after its request; nothing
// is reported for an ad destroyed in the meantime.
Lumo::Routine FinishLoad(bool fail, std::weak_ptr<int> alive, std::function<void(bool)> done) {
    co_await Lumo::NextFrame();
    if (!alive.expired()) done(!fail);
}

class HouseBanner : public BannerView {
  public:
    HouseBanner(Lumo::Node* overlay, bool failLoads) : m_overlay(overlay), m_failLoads(failLoads) {}
    ~HouseBanner() override { Destroy(); }

    void LoadAd(const AdRequest&) override {
        m_overlay->StartRoutine(FinishLoad(m_failLoads, m_alive, [this](bool ok) {
            if (!ok) return Raise(events.onFailedToLoad);
            Build();
            Raise(events.onLoaded);
        }));
    }
    void Destroy() override {
        Lumo::Node::Destroy(m_node.Get());
        m_node.Reset();
    }

  private:
    void Build() {
        if (m_node) return;
        Lumo::Node* banner = m_overlay->AddChild("Banner");
        m_node.Reset(banner);
        banner->SetLocalPosition(0, -Lumo::kCanvasHeight / 2 + kBannerHeight / 2);
        auto* strip = banner->AddComponent<Lumo::Image>();
        strip->color = kBannerColor;
        strip->SetSize(Lumo::kCanvasWidth, kBannerHeight);
        AddText(banner->AddChild("Text"), "囲碁 ― 毎日一局、じっくり対局", 30);
    }

    Lumo::Node* m_overlay;
    bool m_failLoads;
    Lumo::Ref<Lumo::Node> m_node;
    std::shared_ptr<int> m_alive = std::make_shared<int>();
};

class HouseInterstitial : public InterstitialAd {
  public:
    HouseInterstitial(Lumo::Node* overlay, bool failLoads) : m_overlay(overlay), m_failLoads(failLoads) {}
    ~HouseInterstitial() override { Destroy(); }

    void LoadAd(const AdRequest&) override {
        m_overlay->StartRoutine(FinishLoad(m_failLoads, m_alive, [this](bool ok) {
            m_loaded = ok;
            Raise(ok ? events.onLoaded : events.onFailedToLoad);
        }));
    }
    bool IsLoaded() const override { return m_loaded; }
    void Show() override {
        if (!m_loaded || m_node) return;
        m_loaded = false;  // one showing per load
        Build();
        Raise(events.onOpening);
    }
    void Destroy() override {
        Lumo::Node::Destroy(m_node.Get());
        m_node.Reset();
        m_loaded = false;
    }

  private:
    void Build() {
        Lumo::Node* panel = m_overlay->AddChild("Interstitial");
        m_node.Reset(panel);
        panel->AddComponent<Lumo::CanvasGroup>();
        auto* shade = panel->AddComponent<Lumo::Image>();
        // Opaque, as an SDK's full-screen ad: nothing of the screen beneath shows or mixes with it.
        shade->color = kShadeColor;
        shade->SetSize(Lumo::kCanvasWidth, Lumo::kCanvasHeight);
        panel->AddComponent<Lumo::Collider>(Lumo::kCanvasWidth, Lumo::kCanvasHeight);  // swallows taps

        Lumo::Node* card = panel->AddChild("Card");
        auto* cardImage = card->AddComponent<Lumo::Image>();
        cardImage->color = kBannerColor;
        cardImage->SetSize(kCardWidth, kCardHeight);
        AddText(card->AddChild("Title"), "囲碁", 120)->color = kTextColor;
        Lumo::Node* line = card->AddChild("Line");
        line->SetLocalPosition(0, -140);
        AddText(line, "定石を覚えて\n一段上の碁を。", 44);

        // A button of the screens' own kind below the card, clear of everything on it.
        Lumo::Node* close = Scenes::Ui::AddButton(panel, "CloseBtn", "閉じる", {0, kCloseButtonY}, {320, 96});
        close->GetComponent<Lumo::Button>()->onClick = [this] {
            // The closed handler may replace (and so delete) this ad: nothing of it is touched after.
            auto closed = events.onClosed;
            Destroy();
            Raise(closed);
        };
    }

    Lumo::Node* m_overlay;
    bool m_failLoads;
    bool m_loaded = false;
    Lumo::Ref<Lumo::Node> m_node;
    std::shared_ptr<int> m_alive = std::make_shared<int>();
};

}  // namespace

HouseAdService::HouseAdService(Lumo::Node* overlay, HouseAdOptions options)
    : m_overlay(overlay), m_options(options) {
    // The game is paused under a full-screen ad: at least its screens take no back key then.
    if (Lumo::Scene* scene = overlay->GetScene()) {
        m_pauseGuard = std::make_unique<app::BackKeyGuard>(
            *scene, [this] { return m_pauseWhileFullScreen && FullScreenShowing(); });
    }
}

bool HouseAdService::FullScreenShowing() const {
    return m_overlay->FindChild("Interstitial") != nullptr;
}

HouseAdService::~HouseAdService() {
    if (m_initThread.joinable()) m_initThread.join();
}

void HouseAdService::Initialize(std::function<void()> onComplete) {
    // Like a real SDK, completion arrives on a thread of its own.
    if (m_initThread.joinable()) m_initThread.join();
    m_initThread = std::thread([done = std::move(onComplete)] {
        if (done) done();
    });
}

std::unique_ptr<BannerView> HouseAdService::CreateBanner(const std::string&) {
    return std::make_unique<HouseBanner>(m_overlay, m_options.failLoads);
}

std::unique_ptr<InterstitialAd> HouseAdService::CreateInterstitial(const std::string&) {
    return std::make_unique<HouseInterstitial>(m_overlay, m_options.failLoads);
}

}  // namespace ads
