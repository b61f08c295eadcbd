#include "scenes/layouts/LoadingLayout.h"

#include "Lumo/Canvas.h"
#include "Lumo/Collider.h"
#include "Lumo/Image.h"
#include "scenes/Artwork.h"
#include "scenes/layouts/UiKit.h"

namespace Scenes {

using namespace Ui;

Lumo::Node* BuildLoadingPanel(Lumo::Node* parent) {
    Lumo::Node* panel = parent->AddChild("LoadingPanel");
    // Everything but the banner strip, which stays the banner's.
    const float height = Lumo::kCanvasHeight - kBannerHeight;
    panel->SetLocalPosition(0, kBannerHeight / 2);
    auto* shade = panel->AddComponent<Lumo::Image>();
    shade->color = {0.12f, 0.09f, 0.07f, 0.96f};
    shade->SetSize(Lumo::kCanvasWidth, height);
    panel->AddComponent<Lumo::Collider>(Lumo::kCanvasWidth, height);  // nothing below takes taps
    AddImage(panel, "Busy", SpriteNames::BusyFrame(1), {0, 60 - kBannerHeight / 2}, ArtworkSize(SpriteNames::BusyFrame(1)));
    AddLabel(panel, "Message", "キャラクターを読み込んでいます…", 36, {0, -80 - kBannerHeight / 2}, Palette::kCream);
    panel->SetActive(false);
    return panel;
}

}  // namespace Scenes
