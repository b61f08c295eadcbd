#include "scenes/layouts/LoadingLayout.h"

#include "Lumo/Canvas.h"
#include "Lumo/Collider.h"
#include "Lumo/Image.h"
#include "scenes/Artwork.h"
#include "scenes/layouts/UiKit.h"

namespace Scenes {

using namespace Ui;

namespace {

constexpr Lumo::Color kPanelShade{0.12f, 0.09f, 0.07f, 0.96f};
constexpr Lumo::Color kTrack{0.22f, 0.16f, 0.11f, 1};
constexpr Lumo::Color kFill{0.86f, 0.66f, 0.34f, 1};

// The bar of a download, empty; its "Fill" grows from the left edge (pivot at the left).
void AddProgressBar(Lumo::Node* progress) {
    Lumo::Node* bar = AddImage(progress, "Bar", "", {0, 0}, {kLoadingBarWidth + 12, kLoadingBarHeight + 12});
    bar->GetComponent<Lumo::Image>()->SetTexture(
        RoundedPanel(int(kLoadingBarWidth + 12), int(kLoadingBarHeight + 12), kTrack, Palette::kCream));
    Lumo::Node* fill = AddImage(bar, "Fill", "", {-kLoadingBarWidth / 2, 0}, {0, kLoadingBarHeight});
    auto* fillImage = fill->GetComponent<Lumo::Image>();
    fillImage->color = kFill;
    fillImage->pivot = {0, 0.5f};
}

}  // namespace

Lumo::Node* BuildLoadingPanel(Lumo::Node* parent) {
    Lumo::Node* panel = parent->AddChild("LoadingPanel");
    // Everything but the banner strip, which stays the banner's.
    const float height = Lumo::kCanvasHeight - kBannerHeight;
    const float centre = -kBannerHeight / 2;  // the canvas centre, in the panel
    panel->SetLocalPosition(0, kBannerHeight / 2);
    auto* shade = panel->AddComponent<Lumo::Image>();
    shade->color = kPanelShade;
    shade->SetSize(Lumo::kCanvasWidth, height);
    panel->AddComponent<Lumo::Collider>(Lumo::kCanvasWidth, height);  // nothing below takes taps
    AddImage(panel, "Busy", SpriteNames::BusyFrame(1), {0, centre + 60},
             ArtworkSize(SpriteNames::BusyFrame(1)));
    AddLabel(panel, "Message", "キャラクターを読み込んでいます…", 36, {0, centre - 80}, Palette::kCream);

    Lumo::Node* progress = panel->AddChild("Progress");
    progress->SetLocalPosition(0, centre - 170);
    AddProgressBar(progress);
    AddLabel(progress, "Amount", "", 30, {0, -64}, Palette::kCream);
    progress->SetActive(false);

    panel->SetActive(false);
    return panel;
}

}  // namespace Scenes
