#include <gtest/gtest.h>

#include "Global.h"
#include "ShellFixture.h"
#include "TitlePanelManager.h"
#include "scenes/layouts/TitleLayout.h"

namespace app::testing {
namespace {

using IgoGame::WND_LIST;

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

// The real title panel in place of the recording one for WND_TITLE.
struct TitleFixture : ShellFixture {
    TitleFixture(std::string rateUrl = "https://rate.test/", std::string infoUrl = "https://info.test/") {
        Lumo::Node* panel = Scenes::BuildTitlePanel(ui);
        title = panel->AddComponent<TitlePanelManager>(device, rateUrl, infoUrl);
        title->UIManager = ui;
        title->BindControls();
        manager->titlePanel = panel;
        manager->SwitchWindow(WND_LIST::WND_NONE, WND_LIST::WND_TITLE, false);
        harness.Step(0.4);
    }
    void TapButton(const char* path) { harness.Tap(*title->GetNode()->Find(path)); }
    FakeDevice device;
    TitlePanelManager* title = nullptr;
};

TEST(TitlePanel, GameButtonMakesAGameAgainstTheComputer) {
    TitleFixture f;
    Global::m_nGameType = IgoGame::GAME_TYPE::MAN_MAN;
    f.TapButton("GameBtn");
    EXPECT_EQ(Global::m_nGameType, IgoGame::GAME_TYPE::COM_MAN);
    EXPECT_EQ(f.VisiblePanels(), std::vector<int>{9});
    EXPECT_EQ(f.Panel(WND_LIST::WND_CHARACTER_SELECT).calls.at(0).prev, WND_LIST::WND_TITLE);
}

struct ButtonCase {
    const char* path;
    int screen;
    friend void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.path; }
};

class TitleButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(TitleButtons, LeaveForTheirScreenWithoutBackFlag) {
    TitleFixture f;
    f.TapButton(GetParam().path);
    EXPECT_EQ(f.VisiblePanels(), std::vector<int>{GetParam().screen});
    EXPECT_FALSE(f.Panel(static_cast<WND_LIST>(GetParam().screen)).calls.at(0).isBackReq);
}

INSTANTIATE_TEST_SUITE_P(Cases, TitleButtons,
                         ::testing::Values(ButtonCase{"GalleryBtn", 7}, ButtonCase{"KifuOpenBtn", 5},
                                           ButtonCase{"OptionBtn", 2}));

TEST(TitlePanel, WebButtonsOpenOnlyWebAddressesAndStay) {
    TitleFixture f("https://rate.test/", "javascript:alert(1)");
    f.TapButton("RateBtn");
    f.TapButton("InfoBtn");
    EXPECT_EQ(f.device.opened, std::vector<std::string>{"https://rate.test/"});
    EXPECT_TRUE(f.title->GetNode()->ActiveSelf());
    f.TapButton("GalleryBtn");  // still interactive
    EXPECT_EQ(f.VisiblePanels(), std::vector<int>{7});
}

TEST(TitlePanel, BackKeyAsksOnceAndYesQuits) {
    TitleFixture f;
    EXPECT_FALSE(f.title->AlertWndObj->ActiveSelf());
    f.harness.BackKey();
    EXPECT_TRUE(f.title->AlertWndObj->ActiveSelf());
    f.harness.BackKey();
    EXPECT_TRUE(f.title->AlertWndObj->ActiveSelf());
    f.TapButton("AlertWnd/Window/NoBtn");
    EXPECT_FALSE(f.title->AlertWndObj->ActiveSelf());
    EXPECT_EQ(f.device.quits, 0);
    f.harness.BackKey();
    f.TapButton("AlertWnd/Window/YesBtn");
    EXPECT_FALSE(f.title->AlertWndObj->ActiveSelf());
    EXPECT_EQ(f.device.quits, 1);
}

}  // namespace
}  // namespace app::testing
