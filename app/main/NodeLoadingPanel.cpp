#include "NodeLoadingPanel.h"

#include "Lumo/Image.h"
#include "scenes/Artwork.h"

namespace app {

void NodeLoadingPanel::Show() {
    m_panel->SetActive(true);
    m_panel->StartRoutine(Animate());
}

// Twenty pictures a second while the panel is up; hiding the panel ends the routine.
Lumo::Routine NodeLoadingPanel::Animate() {
    auto* busy = m_panel->FindChild("Busy")->GetComponent<Lumo::Image>();
    for (int frame = 0;; frame = (frame + 1) % Scenes::SpriteNames::kBusyFrames) {
        busy->SetSprite(Scenes::SpriteNames::BusyFrame(frame + 1));
        co_await Lumo::WaitRealtime(0.05);
    }
}

}  // namespace app
