#pragma once
// The pack loader's loading panel as a scene node: its busy animation, the line that says what is
// being done, and the download bar with the amount received. While it is up the screens beneath
// take no back key.

#include <memory>

#include "BackKeyGuard.h"
#include "LoadingPanel.h"
#include "Lumo/Node.h"
#include "Lumo/Routine.h"

namespace app {

class NodeLoadingPanel : public LoadingPanel {
  public:
    // `panel` is the layout of Scenes::BuildLoadingPanel, already in its scene.
    explicit NodeLoadingPanel(Lumo::Node* panel);
    void Show() override;
    void Hide() override { m_panel->SetActive(false); }
    void ShowStep(LoadingStep step) override;
    void ShowDownloadProgress(const DownloadProgress& progress) override;

  private:
    Lumo::Routine Animate();
    Lumo::Node* m_panel;
    std::unique_ptr<BackKeyGuard> m_backKeyGuard;
};

}  // namespace app
