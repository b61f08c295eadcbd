// A game record names its opponent by character index. An index the installed pack lacks still
// opens and plays to the end, but keeps no progress and, above all, picks no other slot.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "GallerySlots.h"
#include "GameKifuData.h"
#include "KifuOpenPanelManager.h"
#include "ScreenBesideBoard.h"
#include "SimpleZipDownloader.h"
#include "Swtich_SaveData.h"
#include "TestCharacterPack.h"
#include "scenes/layouts/KifuListLayout.h"

namespace board::testing {
namespace {

using IgoGame::WND_LIST;

constexpr int kOpenedSlot = 5;
constexpr int kOtherRecordSlot = 3;

// A 9 x 9 game between two humans with walls on columns 3 (black) and 5 (white): two passes
// end it with black's four columns uncovered.
void StoreWallsRecord(int slot, int character) {
    GameKifuData record;
    record.SetName("プレイヤー1対プレイヤー2");
    record.SetDate("2024-05-06 07:08:09");
    record.nSelChaNum = character;
    record.gameStatus = MBridge::SS_ST_PLAY;
    record.playset = headless::NewGameSetting(9, MBridge::SS_MAN, MBridge::SS_MAN, 0);
    for (int y = 0; y < 9; ++y) {
        record.byIniBoard[static_cast<std::size_t>(y * 19 + 3)] = HCommon::SS_BLACK;
        record.byIniBoard[static_cast<std::size_t>(y * 19 + 5)] = HCommon::SS_WHITE;
    }
    record.kifuSize = 1;
    record.Kifu.assign(1, MOVE());
    std::vector<std::uint8_t> bytes = record.GetBytes();
    ASSERT_TRUE(Swtich_SaveData::GetSlot(slot, true).Write(bytes));
}

// The names of the files added, removed or changed from `before` to `after`.
std::vector<std::string> Changed(const std::map<std::string, slot_test::Bytes>& before,
                                 const std::map<std::string, slot_test::Bytes>& after) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : after) {
        const auto found = before.find(name);
        if (found == before.end() || found->second != bytes) names.push_back(name);
    }
    for (const auto& [name, bytes] : before)
        if (!after.contains(name)) names.push_back(name);
    return names;
}

struct CharacterCase {
    const char* name;
    int character;
    std::vector<std::string> written;  // the files the game's end writes
    friend void PrintTo(const CharacterCase& c, std::ostream* os) {
        *os << c.name << " (" << c.character << ")";
    }
};

// Beside the record to open: another record, the settings and character 0's progress, with one
// character installed.
class RecordCharacterTest : public ::testing::TestWithParam<CharacterCase>, public BoardFixture {
  protected:
    void SetUp() override {
        slot_test::ClearDataFolder();
        openScreen = AddScreen<screens::KifuOpenPanelManager>(
            *this,
            [](Lumo::Node* ui) { return Scenes::BuildKifuListPanel(ui, Scenes::KifuListScreen::Open); },
            &app::PanelManager::kifuOpenPanel);
        StoreWallsRecord(kOtherRecordSlot, 0);
        ASSERT_TRUE(Global::AutoSaveSysProc());
        GameGalleryData::CellArray corner{};
        corner[80] = 1;
        ASSERT_TRUE(gallery::SaveGalleryData(gallery::kFirstGallerySlot, 9, corner));
    }
    void TearDown() override { SimpleZipDownloader::gameSelChaNum = 0; }

    // Opens the record from the record open screen and ends its game by two passes.
    void OpenAndFinish() {
        manager->SwitchWindow(WND_LIST::WND_TITLE, WND_LIST::WND_KIFU_OPEN, false);
        harness.Step(app::WndPanelManager::kFadeSeconds);
        openScreen->onClickKifuItem(openScreen->KifuItems.at(kOpenedSlot));
        harness.Tap(*openScreen->GetNode()->Find("OpenBtn"));
        harness.Step(app::WndPanelManager::kFadeSeconds);
        ASSERT_TRUE(board->GetNode()->ActiveSelf());
        ASSERT_EQ(Status(), MBridge::SS_ST_PLAY);
        TapButton(board->Toolbar().itemPass());
        TapButton(board->Toolbar().itemPass());
        ASSERT_EQ(Status(), MBridge::SS_ST_GAMEOVER);
        TapPath("ScaleObj/GameResultWnd/Window/CloseBtn");
    }
    std::string Percentage() const {
        return board->Gallery().GalInfoObj()->FindChild("PercentageNum")->GetComponent<Lumo::Label>()->text;
    }

    TestCharacterPack pack;
    screens::KifuOpenPanelManager* openScreen = nullptr;
};

TEST_P(RecordCharacterTest, GameEndWritesOnlyTheProgressOfAnInstalledCharacter) {
    StoreWallsRecord(kOpenedSlot, GetParam().character);
    const auto before = DataFolderFiles();
    OpenAndFinish();
    EXPECT_EQ(SimpleZipDownloader::gameSelChaNum, GetParam().character);  // kept for a later save
    EXPECT_EQ(Changed(before, DataFolderFiles()), GetParam().written);
    EXPECT_TRUE(board->Board().CurrentBoardObj()->Find("bg/Gallery")->ActiveSelf());
    // Black's four columns and the saved corner cell, or nothing kept at all.
    EXPECT_EQ(Percentage(), GetParam().written.empty() ? "0%" : "45%");
}

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
INSTANTIATE_TEST_SUITE_P(Indices, RecordCharacterTest,
                         ::testing::Values(CharacterCase{"Installed", 0, {"Slot_600.dat"}},
                                           CharacterCase{"OntoRecordSlot3", -597, {}},
                                           CharacterCase{"OntoSettingsSlot108", -492, {}},
                                           CharacterCase{"MinusOne", -1, {}},
                                           CharacterCase{"InstalledCount", 1, {}},
                                           CharacterCase{"IntMax", kMax, {}},
                                           CharacterCase{"IntMin", kMin, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace board::testing
