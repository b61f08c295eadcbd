// Saves that fail on the way to the board or at the end of a game: the board tells the player
// once with its alert, and the file keeps what it held. The writes fail as on a full disk (a
// file size limit, which binds root too).

#include <gtest/gtest.h>

#include "GallerySlots.h"
#include "Global.h"
#include "OptionPanelManager.h"
#include "RulePanelManager.h"
#include "ScreenBesideBoard.h"
#include "TestCharacterPack.h"
#include "TwoPlayerBoardTest.h"
#include "scenes/layouts/OptionLayout.h"
#include "scenes/layouts/RuleLayout.h"

namespace board::testing {
namespace {

using IgoGame::WND_LIST;
using slot_test::FileSizeLimit;

constexpr const char* kSaveErr = "保存できませんでした。";
// Smaller than any record, so that every write stops part-way.
constexpr std::uint64_t kFullDisk = 16;

// The board's notice of a failed save, and its OK button.
class SaveFailureTest : public TwoPlayerBoardTest {
  protected:
    void ExpectSaveErrAlert() {
        EXPECT_TRUE(AlertShown());
        EXPECT_EQ(AlertText(), kSaveErr);
        EXPECT_TRUE(board->AlertsMenus().AlertOkBtnObj()->ActiveSelf());
        EXPECT_FALSE(board->AlertsMenus().AlertYesBtnObj()->ActiveSelf());
    }
    void TapAlertOk() { TapPath("ScaleObj/AlertWndObj/Window/OkBtn"); }
};

// The rules and options screens beside the board, over stored settings.
class SettingsFailureTest : public SaveFailureTest {
  protected:
    void SetUp() override {
        SaveFailureTest::SetUp();
        Global::m_nGameType = IgoGame::GAME_TYPE::MAN_MAN;  // no computer to wait for
        Global::m_nBoardID = 0;
        ASSERT_TRUE(Global::AutoSaveSysProc());
        storedSettings = SettingsFile();
    }

    static slot_test::Bytes SettingsFile() {
        return slot_test::ReadFile(slot_test::SlotPath(Global::nSaveSlot));
    }
    void Switch(WND_LIST from, WND_LIST to, bool isBackReq) {
        manager->SwitchWindow(from, to, isBackReq);
        harness.Step(app::WndPanelManager::kFadeSeconds);
    }
    void Tap(Lumo::Node* screen, const char* path) { harness.Tap(*screen->Find(path)); }
    bool BoardShown() const { return board->GetNode()->ActiveSelf(); }

    screens::RulePanelManager* rules = AddScreen<screens::RulePanelManager>(
        *this, [](Lumo::Node* ui) { return Scenes::BuildRulePanel(ui, Global::LEVEL_NAMES); },
        &app::PanelManager::rulePanel);
    screens::OptionPanelManager* options = AddScreen<screens::OptionPanelManager>(
        *this, Scenes::BuildOptionPanel, &app::PanelManager::optionPanel);
    slot_test::Bytes storedSettings;
};

TEST_F(SettingsFailureTest, RulesThatCannotBeSavedStartTheGameAndTheBoardSaysSoOnce) {
    Switch(WND_LIST::WND_CHARACTER_SELECT, WND_LIST::WND_RULESET, false);
    Tap(rules->GetNode(), "BoardRow/RightBtn");  // 13 lines
    {
        const FileSizeLimit fullDisk(kFullDisk);
        Tap(rules->GetNode(), "GameBtn");
    }
    harness.Step(app::WndPanelManager::kFadeSeconds);
    ASSERT_TRUE(BoardShown());
    EXPECT_EQ(Engine::DoSS_GetBoardSize(), 13);
    EXPECT_EQ(SettingsFile(), storedSettings);
    ExpectSaveErrAlert();
    TapAlertOk();
    EXPECT_FALSE(AlertShown());

    // Back from the options with the disk working again: nothing more to tell.
    Switch(WND_LIST::WND_GAME, WND_LIST::WND_OPTION, true);
    Tap(options->GetNode(), "Header/BackBtn");
    harness.Step(app::WndPanelManager::kFadeSeconds);
    ASSERT_TRUE(BoardShown());
    EXPECT_FALSE(AlertShown());
    EXPECT_NE(SettingsFile(), storedSettings);
}

TEST_F(SettingsFailureTest, OptionsThatCannotBeSavedAreToldOnTheBoard) {
    StartTwoPlayerGame();
    Switch(WND_LIST::WND_GAME, WND_LIST::WND_OPTION, true);
    Tap(options->GetNode(), "SoundEffRow/RightBtn");
    {
        const FileSizeLimit fullDisk(kFullDisk);
        Tap(options->GetNode(), "Header/BackBtn");
    }
    harness.Step(app::WndPanelManager::kFadeSeconds);
    ASSERT_TRUE(BoardShown());
    EXPECT_EQ(SettingsFile(), storedSettings);
    ExpectSaveErrAlert();
}

// Walls on columns 3 (black) and 5 (white); the two passes end the game with black's side won.
class GalleryFailureTest : public SaveFailureTest {
  protected:
    void StartWalls() {
        GameSetup setup = Setup(MBridge::SS_MAN, MBridge::SS_ST_PLAY);
        for (int y = 0; y < 9; ++y) {
            setup.start.push_back({3, y, HCommon::SS_BLACK});
            setup.start.push_back({5, y, HCommon::SS_WHITE});
        }
        Start(setup);
    }
    static slot_test::Bytes ProgressFile() {
        return slot_test::ReadFile(slot_test::SlotPath(gallery::kFirstGallerySlot));
    }

    TestCharacterPack pack;
};

TEST_F(GalleryFailureTest, ProgressThatCannotBeSavedIsToldOnceAndTheOldRecordStays) {
    GameGalleryData::CellArray corner{};
    corner[0] = 1;  // 150 x 150 pixels
    ASSERT_TRUE(gallery::SaveGalleryData(gallery::kFirstGallerySlot, 9, corner));
    const slot_test::Bytes stored = ProgressFile();
    StartWalls();
    Play({kPass});
    {
        const FileSizeLimit fullDisk(kFullDisk);
        Play({kPass});
    }
    ASSERT_EQ(Status(), MBridge::SS_ST_GAMEOVER);
    EXPECT_EQ(ProgressFile(), stored);
    ExpectSaveErrAlert();
    TapAlertOk();

    // The overlay shows what is kept; showing it again tells nothing more.
    CloseResult();
    ASSERT_TRUE(OverlayShown());
    EXPECT_EQ(LabelText(board->Gallery().GalInfoObj(), "PercentageNum"), "1%");
    TapPoint(4, 4);
    TapPoint(4, 4);
    EXPECT_FALSE(AlertShown());
}

}  // namespace
}  // namespace board::testing
