/*
 * Builds a shell around a real PanelManager: the constructor adds the UI and ad nodes to the
 * harness's scene, creates the ad service and the manager, fills the manager's nine panel slots
 * and runs one frame. A recording panel notes the arguments of showWindow before it shows itself,
 * so a test can switch windows and then compare both the calls and the visible panels.
 */
#pragma once
// Nine panels with recording controllers under a PanelManager, in a headless scene.

#include <array>
#include <vector>

#include "Lumo/Node.h"
#include "PanelManager.h"
#include "SceneHarness.h"
#include "WndPanelManager.h"
#include "ads/HouseAdService.h"
#include "scenes/layouts/UiKit.h"

namespace app::testing {

struct ShowCall {
    IgoGame::WND_LIST prev;
    bool isBackReq;
};

class RecordingPanel : public WndPanelManager {
  public:
    explicit RecordingPanel(IgoGame::WND_LIST id) : m_id(id) {}
    void showWindow(IgoGame::WND_LIST prevWndID, bool isBackReq) override {
        calls.push_back({prevWndID, isBackReq});
        ShowPanel();
    }
    void LeaveFor(IgoGame::WND_LIST next, bool back) { Leave(next, back); }
    std::vector<ShowCall> calls;

  protected:
    IgoGame::WND_LIST LeavingWndID() const override { return m_id; }

  private:
    IgoGame::WND_LIST m_id;
};

class ShellFixture {
  public:
    explicit ShellFixture(ads::HouseAdOptions adOptions = {}) {
        Lumo::Node* root = harness.Root();
        ui = root->AddChild("UIManager");
        Lumo::Node* adLayer = root->AddChild("AdLayer");
        adService = std::make_unique<ads::HouseAdService>(adLayer, adOptions);
        manager = ui->AddComponent<PanelManager>(*adService, "banner-unit", "interstitial-unit");
        // Indexed by screen identifier - 1.
        Lumo::Node** slots[] = {&manager->titlePanel,    &manager->optionPanel,        &manager->rulePanel,
                                &manager->kifuSavePanel, &manager->kifuOpenPanel,      &manager->gamePanel,
                                &manager->galleryPanel,  &manager->galleryDetailPanel, &manager->chaSelPanel};
        // Panel i stands for identifier i + 1: i = 4 gives "Panel5", identifier 5, in the
        // kifuOpenPanel slot.
        for (int i = 0; i < 9; ++i) {
            Lumo::Node* panel = Scenes::Ui::AddPanel(ui, "Panel" + std::to_string(i + 1));
            panels[i] = panel->AddComponent<RecordingPanel>(static_cast<IgoGame::WND_LIST>(i + 1));
            panels[i]->UIManager = ui;
            *slots[i] = panel;
        }
        harness.Frame();
    }

    // The identifier must lie in 1 to 9, because the index is not checked.
    RecordingPanel& Panel(IgoGame::WND_LIST id) { return *panels[static_cast<int>(id) - 1]; }
    // Identifiers come out in ascending order, whatever order the panels were shown in.
    std::vector<int> VisiblePanels() const {
        std::vector<int> ids;
        for (int i = 0; i < 9; ++i)
            if (panels[i]->GetNode()->ActiveSelf()) ids.push_back(i + 1);
        return ids;
    }

    // Declared before adService, so it is destroyed after it; the service was given a node of this
    // scene.
    testing_support::SceneHarness harness;
    Lumo::Node* ui = nullptr;
    std::unique_ptr<ads::HouseAdService> adService;
    PanelManager* manager = nullptr;
    std::array<RecordingPanel*, 9> panels{};
};

}  // namespace app::testing
