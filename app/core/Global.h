#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "GameSaveData.h"
#include "IgoGameEnums.h"

// The process-wide state shared by the screens: the next game's settings, the player's options,
// the captured-stone counts of the position shown and the slot numbers. One copy per run.
class Global {
  public:
    Global() = delete;

    static inline IgoGame::GAME_TYPE m_nGameType = IgoGame::GAME_TYPE::COM_MAN;
    static inline std::int32_t m_nHumanID = 0;  // an IgoGame::SENTE value
    static inline std::int32_t m_nBoardID = 2;  // 0, 1, 2 for 9, 13, 19 lines
    static inline std::int32_t m_nHandiID = 0;  // 0 none, k >= 1 gives k + 1 stones
    static inline std::int32_t m_nKomiID = 13;  // komi = index x 0.5 points
    static inline std::int32_t m_nLevel = 7;    // computer level, an index of LEVEL_NAMES
    static inline bool m_bAtari = false;
    static inline std::int32_t m_nBlackDeadCount = 0;
    static inline std::int32_t m_nWhiteDeadCount = 0;
    static inline bool m_bEffect = true;
    static inline IgoGame::LASTMOVE_ID m_nLastStone = IgoGame::LASTMOVE_ID::LASTMOVE_RECT;
    static inline bool m_bJoseki = false;
    static inline IgoGame::ZOOM_MODE m_nZoomMode = IgoGame::ZOOM_MODE::ZOOM_NONE;
    static inline IgoGame::CONTROL_MODE m_nControlMode = IgoGame::CONTROL_MODE::CONTROL_MANUAL;
    static inline std::int32_t m_nMaxKifu = 100;
    static inline std::int32_t nSaveSlot = 108;
    static inline std::int32_t m_nLanguage = 0;
    static inline bool m_bBgm = false;
    static inline bool m_bShowToolbar = false;
    static inline bool m_bSuspend = false;
    static inline GameSaveData gameSaveData;

    static constexpr std::array<std::string_view, 8> LEVEL_NAMES = {
        "入門", "初級", "4級", "3級", "2級", "1級", "初段", "二段",
    };
    // The name of a computer level, or nothing for a number outside 0 to 7.
    static std::optional<std::string_view> LevelName(std::int32_t level);

    static void initGame();

    // Writes the eleven saved fields to the settings slot; false when the write failed
    // (the previous settings file is then kept).
    static bool AutoSaveSysProc();
    // Replaces the eleven saved fields from the settings slot when it holds a valid record.
    static bool AutoLoadSysProc();
    // Whether the settings slot holds a valid record: digest matches and the record is whole.
    static bool CheckSysData();

  private:
    static std::optional<GameSaveData> ReadSettingsRecord();
    static void CopyToRecord();
    static void CopyFromRecord();
};
