/*
 * Checks how the settings in Global start, how they are written to slot 108 and read back, and
 * what a damaged file or a failed save does to them. The fixture empties the data folder before a
 * case and puts the process-wide fields back after it. Cases about loading first make memory
 * differ from the file, so that the values they see afterwards show whether the load took effect.
 */
#include <gtest/gtest.h>

#include "Global.h"
#include "SlotTestSupport.h"
#include "Swtich_SaveData.h"

using slot_test::Bytes;
using slot_test::Hex;

namespace {

// Global is process-wide: every case starts from the first-run state and leaves it so.
class GlobalTest : public ::testing::Test {
  protected:
    // The default initialisers take the copy. GoogleTest builds a new fixture object for each
    // case, so m_saved holds the values from before SetUp and the case body ran.
    struct SavedFields {
        IgoGame::GAME_TYPE gameType = Global::m_nGameType;
        std::int32_t humanID = Global::m_nHumanID, boardID = Global::m_nBoardID, handiID = Global::m_nHandiID,
                     komiID = Global::m_nKomiID, level = Global::m_nLevel;
        std::int32_t blackDead = Global::m_nBlackDeadCount, whiteDead = Global::m_nWhiteDeadCount;
        bool effect = Global::m_bEffect, joseki = Global::m_bJoseki, atari = Global::m_bAtari;
        IgoGame::LASTMOVE_ID lastStone = Global::m_nLastStone;
        IgoGame::ZOOM_MODE zoom = Global::m_nZoomMode;
        IgoGame::CONTROL_MODE control = Global::m_nControlMode;

        // Called by TearDown, and also in the middle of a case to bring memory back to the
        // starting values while the file keeps the changed ones.
        void Restore() const {
            Global::m_nGameType = gameType;
            Global::m_nHumanID = humanID;
            Global::m_nBoardID = boardID;
            Global::m_nHandiID = handiID;
            Global::m_nKomiID = komiID;
            Global::m_nLevel = level;
            Global::m_nBlackDeadCount = blackDead;
            Global::m_nWhiteDeadCount = whiteDead;
            Global::m_bEffect = effect;
            Global::m_bJoseki = joseki;
            Global::m_bAtari = atari;
            Global::m_nLastStone = lastStone;
            Global::m_nZoomMode = zoom;
            Global::m_nControlMode = control;
        }
    };

    void SetUp() override { slot_test::ClearDataFolder(); }
    void TearDown() override {
        m_saved.Restore();
        // SavedFields has no copy of gameSaveData, so it is reset to a default-constructed value
        // instead.
        Global::gameSaveData = GameSaveData();
    }

    // Each value differs from its first-run default, for example komi 0 against 13 and level 0
    // against 7, so a field that is dropped on saving or loading shows up as a failed comparison.
    // The captured counts and m_bAtari are left out because they are not saved.
    static void ChangeEverySavedField() {
        Global::m_bEffect = false;
        Global::m_nLastStone = IgoGame::LASTMOVE_ID::LASTMOVE_NUMBER;
        Global::m_bJoseki = true;
        Global::m_nZoomMode = IgoGame::ZOOM_MODE::ZOOM_AUTO;
        Global::m_nControlMode = IgoGame::CONTROL_MODE::CONTROL_CURSOR;
        Global::m_nGameType = IgoGame::GAME_TYPE::MAN_MAN;
        Global::m_nHumanID = 1;
        Global::m_nLevel = 0;
        Global::m_nBoardID = 1;
        Global::m_nHandiID = 3;
        Global::m_nKomiID = 0;
    }

    SavedFields m_saved;
};

// The first-run settings file, written out from the layout table, digest included.
const Bytes kFirstRunFile = slot_test::Concat({
    Hex("01 02000000 00 00000000 02000000 00000000 00000000 07000000 02000000 00000000 0D000000"),
    slot_test::Zeros(184),
    Hex("5f995bb222ad577fd3e5210afb481985"),
});

TEST_F(GlobalTest, FirstRunDefaults) {
    // SetUp has just emptied the folder, so there is no settings file to accept. Loading still
    // returns true and leaves the defaults in place.
    EXPECT_FALSE(Global::CheckSysData());
    EXPECT_TRUE(Global::AutoLoadSysProc());
    EXPECT_EQ(Global::m_nGameType, IgoGame::GAME_TYPE::COM_MAN);
    EXPECT_EQ(Global::m_nHumanID, 0);
    EXPECT_EQ(Global::m_nBoardID, 2);
    EXPECT_EQ(Global::m_nHandiID, 0);
    EXPECT_EQ(Global::m_nKomiID, 13);
    EXPECT_EQ(Global::LevelName(Global::m_nLevel), "二段");
    EXPECT_TRUE(Global::m_bEffect);
    EXPECT_EQ(Global::m_nLastStone, IgoGame::LASTMOVE_ID::LASTMOVE_RECT);
    EXPECT_FALSE(Global::m_bJoseki);
    EXPECT_EQ(Global::m_nZoomMode, IgoGame::ZOOM_MODE::ZOOM_NONE);
    EXPECT_EQ(Global::m_nControlMode, IgoGame::CONTROL_MODE::CONTROL_MANUAL);
    EXPECT_EQ(Global::m_nBlackDeadCount, 0);
    EXPECT_EQ(Global::m_nWhiteDeadCount, 0);
    EXPECT_EQ(Global::m_nMaxKifu, 100);
    EXPECT_EQ(Global::nSaveSlot, 108);
}

// The 238 bytes are 38 bytes of fields, 184 zero bytes and a 16-byte digest. Comparing the whole
// file also fixes the order and width of the fields, so a layout change that would make existing
// files unreadable fails here.
TEST_F(GlobalTest, SavingTheFirstRunStateWritesThe238ByteSettingsFile) {
    ASSERT_TRUE(Global::AutoSaveSysProc());
    EXPECT_EQ(slot_test::ReadFile(slot_test::SlotPath(108)), kFirstRunFile);
    EXPECT_TRUE(Global::CheckSysData());
}

TEST_F(GlobalTest, LoadingRestoresTheElevenSavedFields) {
    ChangeEverySavedField();
    ASSERT_TRUE(Global::AutoSaveSysProc());
    // Without this step the changed values would still be in memory, and the checks below would
    // pass even if the load did nothing.
    m_saved.Restore();
    ASSERT_TRUE(Global::AutoLoadSysProc());
    EXPECT_FALSE(Global::m_bEffect);
    EXPECT_EQ(Global::m_nLastStone, IgoGame::LASTMOVE_ID::LASTMOVE_NUMBER);
    EXPECT_TRUE(Global::m_bJoseki);
    EXPECT_EQ(Global::m_nZoomMode, IgoGame::ZOOM_MODE::ZOOM_AUTO);
    EXPECT_EQ(Global::m_nControlMode, IgoGame::CONTROL_MODE::CONTROL_CURSOR);
    EXPECT_EQ(Global::m_nGameType, IgoGame::GAME_TYPE::MAN_MAN);
    EXPECT_EQ(Global::m_nHumanID, 1);
    EXPECT_EQ(Global::m_nLevel, 0);
    EXPECT_EQ(Global::m_nBoardID, 1);
    EXPECT_EQ(Global::m_nHandiID, 3);
    EXPECT_EQ(Global::m_nKomiID, 0);
}

TEST_F(GlobalTest, HandWrittenSettingsFileIsLoaded) {
    slot_test::WriteFile(slot_test::SlotPath(108), kFirstRunFile);
    // Any komi other than 13 would do: only a load that really reads the file can bring 13 back.
    Global::m_nKomiID = 4;
    ASSERT_TRUE(Global::CheckSysData());
    Global::AutoLoadSysProc();
    EXPECT_EQ(Global::m_nKomiID, 13);
}

// Two checks back each other up: the fields stay at zero and false after loading, and the file
// written while they held 5, 6 and true is byte for byte the first-run file.
TEST_F(GlobalTest, CapturedCountsAndAtariAreNotSaved) {
    Global::m_nBlackDeadCount = 5;
    Global::m_nWhiteDeadCount = 6;
    Global::m_bAtari = true;
    Global::AutoSaveSysProc();
    // Cleared before loading, so a count that came from the file would show as 5 or 6.
    Global::m_nBlackDeadCount = 0;
    Global::m_nWhiteDeadCount = 0;
    Global::m_bAtari = false;
    Global::AutoLoadSysProc();
    EXPECT_EQ(Global::m_nBlackDeadCount, 0);
    EXPECT_EQ(Global::m_nWhiteDeadCount, 0);
    EXPECT_FALSE(Global::m_bAtari);
    EXPECT_EQ(slot_test::ReadFile(slot_test::SlotPath(108)), kFirstRunFile);
}

TEST_F(GlobalTest, SettingsFileWithOneChangedByteIsIgnored) {
    ChangeEverySavedField();
    Global::AutoSaveSysProc();
    m_saved.Restore();
    Bytes file = slot_test::ReadFile(slot_test::SlotPath(108));
    // The case saved level 0, so the flipped bit would read as level 4. Finding 7 below means the
    // file was turned down and the restored values were kept.
    file[22] ^= 0x04;  // s_nLevel
    slot_test::WriteFile(slot_test::SlotPath(108), file);
    EXPECT_FALSE(Global::CheckSysData());
    // True for a rejected file as well, so the result does not tell whether settings were read;
    // CheckSysData does.
    EXPECT_TRUE(Global::AutoLoadSysProc());
    EXPECT_EQ(Global::m_nLevel, 7);
    EXPECT_TRUE(Global::m_bEffect);
}

TEST_F(GlobalTest, ShortFileWithValidDigestIsTreatedAsDamaged) {
    // Written through the slot itself, so the digest matches and only the length, 100 bytes
    // instead of 222 before the digest, gives the record away.
    Bytes shortRecord(100, 0x01);
    ASSERT_TRUE(Swtich_SaveData::GetSlot(108, true).Write(shortRecord));
    EXPECT_FALSE(Global::CheckSysData());
    Global::AutoLoadSysProc();
    EXPECT_EQ(Global::m_nLastStone, IgoGame::LASTMOVE_ID::LASTMOVE_RECT);
}

TEST_F(GlobalTest, FailedSaveIsReportedAndKeepsThePreviousSettings) {
    ASSERT_TRUE(Global::AutoSaveSysProc());
    ChangeEverySavedField();
    // Starts as true so that only the call can make it false, and sits outside the block so that
    // the checks run once the size limit object is gone.
    bool saved = true;
    {
        slot_test::FileSizeLimit fullDisk(100);  // smaller than the 238-byte record
        saved = Global::AutoSaveSysProc();
    }
    EXPECT_FALSE(saved);
    // The failed write must leave the earlier file whole, neither cut short nor partly overwritten
    // with the changed fields.
    EXPECT_EQ(slot_test::ReadFile(slot_test::SlotPath(108)), kFirstRunFile);
}

TEST_F(GlobalTest, InitGameClearsTheCapturedCounts) {
    Global::m_nBlackDeadCount = 3;
    Global::m_nWhiteDeadCount = 9;
    Global::initGame();
    EXPECT_EQ(Global::m_nBlackDeadCount, 0);
    EXPECT_EQ(Global::m_nWhiteDeadCount, 0);
}

// Valid levels are 0 to 7. The neighbours on both sides, -1 and 8, give no name instead of being
// clamped to the nearest level.
TEST(GlobalLevelNameTest, EightNamesFromBeginnerToSecondDan) {
    const char* expected[] = {"入門", "初級", "4級", "3級", "2級", "1級", "初段", "二段"};
    for (int level = 0; level < 8; ++level) EXPECT_EQ(Global::LevelName(level), expected[level]);
    EXPECT_EQ(Global::LevelName(-1), std::nullopt);
    EXPECT_EQ(Global::LevelName(8), std::nullopt);
}

}  // namespace
