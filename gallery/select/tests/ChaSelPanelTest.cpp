/*
 * Tests the character select screen, and through it the shared grid: paging, pressed pictures, the
 * choice of opponent and the ways back. PackedChaSel supplies its own pictures, while the number
 * of characters still comes from the static count that ChaSelFixture sets and resets. Pictures are
 * compared by pointer, so it is certain which character a slot shows.
 */
#include <gtest/gtest.h>

#include "ChaSelPanelManager.h"
#include "Global.h"
#include "Lumo/Image.h"
#include "ShellFixture.h"
#include "SimpleZipDownloader.h"
#include "scenes/layouts/CharacterGridLayout.h"

namespace gallery {
namespace {

using IgoGame::WND_LIST;

// Character select over a pack of `count` characters with pictures of its own.
class PackedChaSel : public ChaSelPanelManager {
  public:
    // Every picture is a separate texture; their contents don't matter because only pointers are
    // compared.
    explicit PackedChaSel(int count) {
        for (int i = 0; i < count; ++i) {
            normal.push_back(Lumo::Texture::Create(2, 2));
            pressed.push_back(Lumo::Texture::Create(2, 2));
        }
    }
    std::vector<Lumo::TexturePtr> normal, pressed;

  protected:
    // These overrides make the test independent of a pack loader. CharacterCount is not
    // overridden, so `galChaTotalNum` has to match the number passed to the constructor.
    const std::vector<Lumo::TexturePtr>& ButtonPictures() const override { return normal; }
    const std::vector<Lumo::TexturePtr>& PressedPictures() const override { return pressed; }
};

struct ChaSelFixture : app::testing::ShellFixture {
    explicit ChaSelFixture(int characters) {
        // Has to be set before Open, because showWindow reads it to fill the page and to decide on
        // the arrows.
        SimpleZipDownloader::galChaTotalNum = characters;
        Lumo::Node* panel = Scenes::BuildCharacterSelectPanel(ui);
        screen = panel->AddComponent<PackedChaSel>(characters);
        screen->UIManager = ui;
        screen->BindControls();
        manager->chaSelPanel = panel;
        Open();
    }
    // The count is static and would otherwise carry over into the next test.
    ~ChaSelFixture() { SimpleZipDownloader::galChaTotalNum = 0; }
    void Open() {
        manager->SwitchWindow(WND_LIST::WND_TITLE, WND_LIST::WND_CHARACTER_SELECT, false);
        // Lets the fade-in finish so that taps reach the panel.
        harness.Step(0.4);
    }
    // Slots count from 1, children from 0.
    Lumo::Node* Slot(int s) { return screen->chaGrid->GetChild(s - 1); }
    Lumo::TexturePtr Picture(int s) { return Slot(s)->GetComponent<Lumo::Image>()->texture; }
    void Tap(const char* path) { harness.Tap(*screen->GetNode()->Find(path)); }
    PackedChaSel* screen = nullptr;
};

TEST(ChaSel, NoCharactersShowsDefaultsAndNothingStarts) {
    ChaSelFixture f(0);
    for (int s = 1; s <= 12; ++s) EXPECT_EQ(f.Picture(s), f.screen->defaultChaImg);
    EXPECT_FALSE(f.screen->LeftBtn->ActiveSelf());
    EXPECT_FALSE(f.screen->RightBtn->ActiveSelf());
    // The slot shows a default picture but holds no character, so the tap must not lead anywhere.
    f.harness.Tap(*f.Slot(1));
    EXPECT_TRUE(f.screen->GetNode()->ActiveSelf());
    // The character select screen is not counted among these panels, so the list is empty while it
    // is still active.
    EXPECT_TRUE(f.VisiblePanels().empty());
}

TEST(ChaSel, TwoPlayersLeadToTheRulesWithNoOpponentCharacter) {
    ChaSelFixture f(3);
    // Starts from the opposite game type and a real opponent, so both changes can be seen.
    Global::m_nGameType = IgoGame::GAME_TYPE::COM_MAN;
    SimpleZipDownloader::gameSelChaNum = 2;
    f.Tap("TwoPlayerBtn");
    EXPECT_EQ(Global::m_nGameType, IgoGame::GAME_TYPE::MAN_MAN);
    EXPECT_EQ(SimpleZipDownloader::gameSelChaNum, -1);  // no picture uncovered, no progress kept
    EXPECT_EQ(f.VisiblePanels(), std::vector<int>{int(WND_LIST::WND_RULESET)});
    // A character chosen afterwards makes it a game against the computer again.
    f.Open();
    f.harness.Tap(*f.Slot(1));
    EXPECT_EQ(Global::m_nGameType, IgoGame::GAME_TYPE::COM_MAN);
    EXPECT_EQ(SimpleZipDownloader::gameSelChaNum, 0);
}

struct ArrowCase {
    int characters;
    bool arrowsShown;
    // Makes a failing case print its number of characters instead of raw bytes.
    friend void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.characters << " characters"; }
};

class ChaSelArrows : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ChaSelArrows, ShownFromThirteenCharacters) {
    ChaSelFixture f(GetParam().characters);
    EXPECT_EQ(f.screen->LeftBtn->ActiveSelf(), GetParam().arrowsShown);
    EXPECT_EQ(f.screen->RightBtn->ActiveSelf(), GetParam().arrowsShown);
}

// 12 characters fill one page exactly and 13 are the first to need a second.
INSTANTIATE_TEST_SUITE_P(Cases, ChaSelArrows,
                         ::testing::Values(ArrowCase{12, false}, ArrowCase{13, true}, ArrowCase{14, true}));

// Thirteen characters make two pages, so the second tap to the right and the first to the left
// both meet an end.
TEST(ChaSel, ArrowsDoNothingPastTheEnds) {
    ChaSelFixture f(13);
    f.Tap("LeftBtn");
    EXPECT_EQ(f.screen->screen_index, 0);
    f.Tap("RightBtn");
    EXPECT_EQ(f.screen->screen_index, 1);
    f.Tap("RightBtn");
    EXPECT_EQ(f.screen->screen_index, 1);
    f.Tap("LeftBtn");
    EXPECT_EQ(f.screen->screen_index, 0);
}

// On the second page slot 1 is character 12 and slot 2 is character 13; the ten slots after them
// have none.
TEST(ChaSel, SecondPageOfFourteen) {
    ChaSelFixture f(14);
    f.Tap("RightBtn");
    EXPECT_EQ(f.Picture(1), f.screen->normal[12]);
    EXPECT_EQ(f.Picture(2), f.screen->normal[13]);
    for (int s = 3; s <= 12; ++s) EXPECT_EQ(f.Picture(s), f.screen->defaultChaImg) << s;
    f.harness.Tap(*f.Slot(5));  // no character there: stays
    EXPECT_TRUE(f.screen->GetNode()->ActiveSelf());
    Global::m_nGameType = IgoGame::GAME_TYPE::MAN_MAN;
    f.harness.Tap(*f.Slot(2));
    EXPECT_EQ(SimpleZipDownloader::gameSelChaNum, 13);
    EXPECT_EQ(Global::m_nGameType, IgoGame::GAME_TYPE::COM_MAN);
    EXPECT_EQ(f.VisiblePanels(), std::vector<int>{3});
    // The rules screen is told it was reached from the title, because LeavingWndID names the title
    // for every way out.
    EXPECT_EQ(f.Panel(WND_LIST::WND_RULESET).calls.at(0).prev, WND_LIST::WND_TITLE);
}

TEST(ChaSel, PressShowsThePressedPictureUntilRelease) {
    ChaSelFixture f(3);
    const Lumo::Vec2 at = testing_support::SceneHarness::CanvasPositionOf(*f.Slot(3));
    // Only the press is sent. Without a release there is no click, so the screen stays open and
    // the pressed picture can be checked.
    f.harness.Frame({Lumo::InputEvent::Pointer(Lumo::InputEventType::PointerDown, at)});
    EXPECT_EQ(f.Picture(3), f.screen->pressed[2]);
    EXPECT_EQ(f.Picture(2), f.screen->normal[1]);
    // Released elsewhere: no choice, pictures back to normal.
    f.harness.Frame({Lumo::InputEvent::Pointer(Lumo::InputEventType::PointerUp, {10, 10})});
    EXPECT_EQ(f.Picture(3), f.screen->normal[2]);
    EXPECT_TRUE(f.screen->GetNode()->ActiveSelf());
}

TEST(ChaSel, PageKeptBetweenVisitsAndBackPathsLeadToTitle) {
    ChaSelFixture f(14);
    f.Tap("RightBtn");
    // The back key is handled in OnUpdate and the header button by its own click handler, so both
    // are tried.
    f.harness.BackKey();
    EXPECT_EQ(f.VisiblePanels(), std::vector<int>{1});
    f.Open();
    // Opening the screen again redraws the page but does not reset its index.
    EXPECT_EQ(f.screen->screen_index, 1);
    f.Tap("Header/BackBtn");
    EXPECT_EQ(f.VisiblePanels(), std::vector<int>{1});
}

}  // namespace
}  // namespace gallery
