// The setup screens drawn as the player sees them (ScreenshotSupport.h).

#include <gtest/gtest.h>

#include <functional>

#include "Lumo/WorldTransform.h"
#include "OptionPanelManager.h"
#include "RulePanelManager.h"
#include "ScreenshotSupport.h"
#include "SetupScreenFixture.h"
#include "scenes/layouts/OptionLayout.h"
#include "scenes/layouts/RuleLayout.h"

namespace screens::testing {
namespace {

using IgoGame::GAME_TYPE;
using IgoGame::WND_LIST;

// Adds one measure, a count of dark points, to the pixel helpers of ScreenshotTest. The counts and
// brightness limits in the tests are lower or upper bounds, so they show that something is drawn,
// not that it is the right picture.
class SetupScreenshot : public ScreenshotTest {
  protected:
    // Pixels clearly darker than a value box's white (letters, icons) in a box around a node's centre.
    static int InkAround(const Platform::RgbaImage& shot, const Lumo::Node& node, Lumo::Vec2 half) {
        // Positions come from the live node while the pixels come from an earlier shot, so the
        // shot must be taken after the last change to the screen. A half size of {120, 20} samples
        // 240 x 40 = 9600 points, one per world unit.
        const Lumo::Vec3 centre = Lumo::WorldPosition(node);
        int ink = 0;
        for (float y = centre.y - half.y; y < centre.y + half.y; ++y)
            for (float x = centre.x - half.x; x < centre.x + half.x; ++x)
                if (Brightness(shot, {x, y}) < 200) ++ink;
        return ink;
    }
};

struct RuleScreen : SetupScreenFixture<RulePanelManager> {
    // The fixture calls its builder with the UI root alone, so the lambda supplies the level names
    // as the second argument.
    RuleScreen()
        : SetupScreenFixture([](Lumo::Node* ui) { return Scenes::BuildRulePanel(ui, Global::LEVEL_NAMES); },
                             &app::PanelManager::rulePanel) {}
    // The game type is set before the window switch so that it is already in place when the screen
    // opens. The fixture's GlobalGuard puts the old value back when the screen is destroyed.
    void OpenAs(GAME_TYPE type) {
        Global::m_nGameType = type;
        Open(WND_LIST::WND_CHARACTER_SELECT, WND_LIST::WND_RULESET);
    }
};

TEST_F(SetupScreenshot, RulesAgainstTheComputerShowEveryRowWithItsValue) {
    RuleScreen f;
    f.OpenAs(GAME_TYPE::COM_MAN);
    const Platform::RgbaImage shot = Shoot(*f.harness.Root(), "rules-computer");
    // EXPECT rather than ASSERT lets the loop go on after a failure, and the box name tells which
    // row was empty.
    for (Lumo::Node* box :
         {f.screen->TurnObj, f.screen->BoardObj, f.screen->HandiObj, f.screen->KomiObj, f.screen->LevelObj})
        EXPECT_GT(InkAround(shot, *box, {120, 20}), 150) << box->Name();
    // The row's local y serves as a world y, which holds only while the nodes above it add no
    // vertical offset or scale.
    EXPECT_GT(Brightness(shot, {-200, f.screen->LevelObj->Parent()->LocalPosition().y}), 228)
        << "the level card";
    EXPECT_TRUE(BannerStripIsEmpty(shot));
}

TEST_F(SetupScreenshot, RulesForTwoPlayersShowBlackAgainstWhiteInsteadOfTheLevel) {
    RuleScreen f;
    f.OpenAs(GAME_TYPE::MAN_MAN);
    f.Tap("HandiRow/RightBtn");
    const Platform::RgbaImage shot = Shoot(*f.harness.Root(), "rules-two-players");
    const float levelY = f.screen->LevelObj->Parent()->LocalPosition().y;
    // The same limit of 228 as in the computer game, from the other side: brighter there means the
    // card, darker here means the paper.
    EXPECT_LT(Brightness(shot, {-300, levelY}), 228) << "paper, not the level card";
    // A fixed point in world coordinates, so it has to follow if the layout moves the stone.
    EXPECT_LT(Brightness(shot, {-150, -170}), 60) << "the two players' black stone";
    EXPECT_GT(InkAround(shot, *f.screen->HandiObj, {120, 20}), 150);
    EXPECT_TRUE(BannerStripIsEmpty(shot));
}

struct OptionScreen : SetupScreenFixture<OptionPanelManager> {
    // This builder takes just the UI root and is passed without a wrapper.
    OptionScreen() : SetupScreenFixture(Scenes::BuildOptionPanel, &app::PanelManager::optionPanel) {}
};

TEST_F(SetupScreenshot, OptionsShowEveryValue) {
    OptionScreen f;
    f.Open(WND_LIST::WND_TITLE, WND_LIST::WND_OPTION);
    const Platform::RgbaImage shot = Shoot(*f.harness.Root(), "options");
    for (Lumo::Node* box : {f.screen->SoundEffObj, f.screen->LastMoveObj, f.screen->JosekiObj,
                            f.screen->ZoomObj, f.screen->ControlObj})
        EXPECT_GT(InkAround(shot, *box, {120, 20}), 100) << box->Name();
    EXPECT_TRUE(BannerStripIsEmpty(shot));
}

}  // namespace
}  // namespace screens::testing
