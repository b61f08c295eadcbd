/*
 * Drives the title screen as a player would, with taps and the back key, and checks what follows:
 * the visible panel, the arguments its showWindow received, the global game type, and the
 * addresses and quits the fixture's device recorded.
 */
#include <gtest/gtest.h>

#include "Global.h"
#include "Lumo/Label.h"
#include "TitleFixture.h"

namespace app::testing {
namespace {

using IgoGame::WND_LIST;

TEST(TitlePanel, GameButtonMakesAGameAgainstTheComputer) {
    TitleFixture f;
    // Starts from the other type, so the check below proves that the tap set it and not an earlier
    // test.
    Global::m_nGameType = IgoGame::GAME_TYPE::MAN_MAN;
    f.TapButton("GameBtn");
    EXPECT_EQ(Global::m_nGameType, IgoGame::GAME_TYPE::COM_MAN);
    EXPECT_EQ(f.VisiblePanels(), std::vector<int>{9});
    EXPECT_EQ(f.Panel(WND_LIST::WND_CHARACTER_SELECT).calls.at(0).prev, WND_LIST::WND_TITLE);
}

// A button's path under the title panel and the identifier of the screen it must lead to.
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
    // These handlers rely on Leave's default of false for the flag.
    EXPECT_FALSE(f.Panel(static_cast<WND_LIST>(GetParam().screen)).calls.at(0).isBackReq);
}

INSTANTIATE_TEST_SUITE_P(Cases, TitleButtons,
                         ::testing::Values(ButtonCase{"GalleryBtn", 7}, ButtonCase{"KifuOpenBtn", 5},
                                           ButtonCase{"OptionBtn", 2}));

TEST(TitlePanel, WebButtonsOpenOnlyWebAddressesAndStay) {
    // The second address has a script scheme, so IsWebAddress must refuse it: two taps, one
    // address opened.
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
    // A second press must leave the dialog open, not toggle it shut.
    f.harness.BackKey();
    EXPECT_TRUE(f.title->AlertWndObj->ActiveSelf());
    f.TapButton("AlertWnd/Window/NoBtn");
    EXPECT_FALSE(f.title->AlertWndObj->ActiveSelf());
    EXPECT_EQ(f.device.quits, 0);
    f.harness.BackKey();
    f.TapButton("AlertWnd/Window/YesBtn");
    EXPECT_FALSE(f.title->AlertWndObj->ActiveSelf());
    // The fixture's device only counts quits, so the test can go on after Yes.
    EXPECT_EQ(f.device.quits, 1);
}

TEST(TitlePanel, UpdateNoticeShowsUntilThePlayerLeaves) {
    TitleFixture f;
    Lumo::Node* notice = f.title->GetNode()->Find("UpdateNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->ActiveSelf());
    f.title->ShowUpdateFailedNotice();
    // Looks at the parents too: the notice's own flag would be true even under a hidden panel.
    EXPECT_TRUE(notice->ActiveInHierarchy());
    EXPECT_EQ(notice->Find("Text")->GetComponent<Lumo::Label>()->text,
              "キャラクターを更新できませんでした。");
    f.TapButton("GalleryBtn");
    // The notice is cleared by showWindow on the way back in, so the test has to return to the
    // title before checking.
    f.manager->SwitchWindow(WND_LIST::WND_GALLERY, WND_LIST::WND_TITLE, true);
    EXPECT_FALSE(notice->ActiveSelf()) << "a later visit shows the title screen as usual";
}

}  // namespace
}  // namespace app::testing
