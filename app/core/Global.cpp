/*
 * Moves the saved settings between the static fields and the settings slot, with gameSaveData as
 * the staging record. Saving fills that record and writes its bytes; loading reads the slot into a
 * separate record and copies back only when that succeeded. Both copy functions must cover the
 * same fields, or a setting is lost in one direction.
 */
#include "Global.h"

#include "Swtich_SaveData.h"

std::optional<std::string_view> Global::LevelName(std::int32_t level) {
    // With eight names, 7 gives the last one, while -1 and 8 give nothing.
    if (level < 0 || std::size_t(level) >= LEVEL_NAMES.size()) return std::nullopt;
    return LEVEL_NAMES[std::size_t(level)];
}

void Global::initGame() {
    m_nBlackDeadCount = 0;
    m_nWhiteDeadCount = 0;
}

void Global::CopyToRecord() {
    gameSaveData.s_bEffect = m_bEffect;
    gameSaveData.s_nLastStone = std::int32_t(m_nLastStone);
    gameSaveData.s_bJoseki = m_bJoseki;
    gameSaveData.s_nZoomMode = std::int32_t(m_nZoomMode);
    gameSaveData.s_nControlMode = std::int32_t(m_nControlMode);
    gameSaveData.s_nGameType = std::int32_t(m_nGameType);
    gameSaveData.s_nHumanID = m_nHumanID;
    gameSaveData.s_nLevel = m_nLevel;
    gameSaveData.s_nBoardID = m_nBoardID;
    gameSaveData.s_nHandiID = m_nHandiID;
    gameSaveData.s_nKomiID = m_nKomiID;
}

void Global::CopyFromRecord() {
    m_bEffect = gameSaveData.s_bEffect;
    m_nLastStone = IgoGame::LASTMOVE_ID(gameSaveData.s_nLastStone);
    m_bJoseki = gameSaveData.s_bJoseki;
    m_nZoomMode = IgoGame::ZOOM_MODE(gameSaveData.s_nZoomMode);
    m_nControlMode = IgoGame::CONTROL_MODE(gameSaveData.s_nControlMode);
    m_nGameType = IgoGame::GAME_TYPE(gameSaveData.s_nGameType);
    m_nHumanID = gameSaveData.s_nHumanID;
    m_nLevel = gameSaveData.s_nLevel;
    m_nBoardID = gameSaveData.s_nBoardID;
    m_nHandiID = gameSaveData.s_nHandiID;
    m_nKomiID = gameSaveData.s_nKomiID;
}

bool Global::AutoSaveSysProc() {
    CopyToRecord();
    std::vector<std::uint8_t> bytes = gameSaveData.GetBytes();
    return Swtich_SaveData::GetSlot(nSaveSlot, true).Write(bytes);
}

std::optional<GameSaveData> Global::ReadSettingsRecord() {
    return LoadRecord<GameSaveData>(Swtich_SaveData::GetSlot(nSaveSlot, true).ReadBytes(true));
}

bool Global::CheckSysData() {
    return ReadSettingsRecord().has_value();
}

bool Global::AutoLoadSysProc() {
    if (std::optional<GameSaveData> stored = ReadSettingsRecord()) {
        // Without a valid record this is skipped, so the fields keep their present values, the
        // defaults at start-up.
        gameSaveData = *stored;
        CopyFromRecord();
    }
    // True even when nothing was loaded; CheckSysData tells the two cases apart.
    return true;
}
