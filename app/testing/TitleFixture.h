#pragma once
// The real title screen among the recording panels of ShellFixture, with a device that records
// the pages it opens and the quits asked for.

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "TitlePanelManager.h"
#include "platform/DeviceServices.h"
#include "scenes/layouts/TitleLayout.h"

namespace app::testing {

class FakeDevice : public platform::DeviceServices {
  public:
    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    void Quit() override { ++quits; }
    int DisplayPixelWidth() const override { return 1080; }
    int DisplayPixelHeight() const override { return 1920; }
    std::vector<std::string> opened;
    int quits = 0;
};

// The real title panel in place of the recording one for WND_TITLE, shown and faded in.
struct TitleFixture : ShellFixture {
    explicit TitleFixture(std::string rateUrl = "https://rate.test/",
                          std::string infoUrl = "https://info.test/") {
        Lumo::Node* panel = Scenes::BuildTitlePanel(ui);
        title = panel->AddComponent<TitlePanelManager>(device, rateUrl, infoUrl);
        title->UIManager = ui;
        title->BindControls();
        manager->titlePanel = panel;
        manager->SwitchWindow(IgoGame::WND_LIST::WND_NONE, IgoGame::WND_LIST::WND_TITLE, false);
        harness.Step(0.4);
    }
    void TapButton(const char* path) { harness.Tap(*title->GetNode()->Find(path)); }
    FakeDevice device;
    TitlePanelManager* title = nullptr;
};

}  // namespace app::testing
