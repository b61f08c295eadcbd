#pragma once
// The pack loader's loading panel as a scene node with its busy animation.

#include "LoadingPanel.h"
#include "Lumo/Node.h"
#include "Lumo/Routine.h"

namespace app {

class NodeLoadingPanel : public LoadingPanel {
public:
    explicit NodeLoadingPanel(Lumo::Node* panel) : m_panel(panel) {}
    void Show() override;
    void Hide() override { m_panel->SetActive(false); }

private:
    Lumo::Routine Animate();
    Lumo::Node* m_panel;
};

}  // namespace app
