#include "NodeLoadingPanel.h"

#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/Scene.h"
#include "Lumo/TransformUtils.h"
#include "scenes/Artwork.h"
#include "scenes/layouts/LoadingLayout.h"

namespace app {

NodeLoadingPanel::NodeLoadingPanel(Lumo::Node* panel) : m_panel(panel) {
    if (Lumo::Scene* scene = panel->GetScene()) {
        m_backKeyGuard =
            std::make_unique<BackKeyGuard>(*scene, [panel] { return panel->ActiveInHierarchy(); });
    }
}

void NodeLoadingPanel::Show() {
    m_panel->SetActive(true);
    m_panel->StartRoutine(Animate());
}

void NodeLoadingPanel::ShowStep(LoadingStep step) {
    Lumo::TransformUtils::GetChild<Lumo::Label>(m_panel, "Message")->text = LoadingStepText(step);
    Lumo::TransformUtils::GetChild(m_panel, "Progress")->SetActive(step == LoadingStep::Downloading);
}

// A size the server did not name leaves the bar out: the megabytes alone say how far it is.
void NodeLoadingPanel::ShowDownloadProgress(const DownloadProgress& progress) {
    Lumo::TransformUtils::GetChild(m_panel, "Progress")->SetActive(true);
    Lumo::TransformUtils::GetChild<Lumo::Label>(m_panel, "Progress/Amount")->text = progress.Text();
    const auto share = progress.Share();
    Lumo::TransformUtils::GetChild(m_panel, "Progress/Bar")->SetActive(share.has_value());
    if (share) {
        auto* fill = Lumo::TransformUtils::GetChild<Lumo::Image>(m_panel, "Progress/Bar/Fill");
        fill->SetSize(static_cast<float>(*share) * Scenes::kLoadingBarWidth, Scenes::kLoadingBarHeight);
    }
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
