#pragma once

#include <cstdint>

// Codes of the bridge between the game and the engine: players, levels, statuses,
// rules, search and alert states. Stored records keep these numbers.
class MBridge {
  public:
    MBridge() = delete;

    // Player kinds and engines. Every kind at or above SS_COM is the computer.
    static constexpr std::int32_t SS_MAN = 0;
    static constexpr std::int32_t SS_NET = 1;
    static constexpr std::int32_t SS_COM = 256;
    static constexpr std::int32_t SS_ENGINE5 = 7;
    static constexpr std::int32_t SS_ENGINE5_1 = 1793;
    static constexpr std::int32_t SS_ENGINE5_2 = 1794;
    static constexpr std::int32_t SS_ENGINE5_3 = 1795;
    static constexpr std::int32_t SS_ENGINE5_4 = 1796;

    static constexpr bool IsComputer(std::int32_t playerKind) { return playerKind >= SS_COM; }

    // Search kinds.
    static constexpr std::int32_t THINK_MAIN = 1;
    static constexpr std::int32_t THINK_HINT = 2;

    // Move record edit modes.
    static constexpr std::int32_t SS_INIT_KIFU = 0;
    static constexpr std::int32_t SS_DEL_KIFU = 1;
    static constexpr std::int32_t SS_DEL_LAST = 2;

    // Engine levels.
    static constexpr std::int32_t SS_LEVEL_START = 0;
    static constexpr std::int32_t SS_LEVEL_LOW = 1;
    static constexpr std::int32_t SS_LEVEL_STANDARD = 2;
    static constexpr std::int32_t SS_LEVEL_HI = 3;
    static constexpr std::int32_t SS_LEVEL_MOSTHI = 4;
    static constexpr std::int32_t SS_LEVEL_MAX = 5;

    // Engine statuses.
    static constexpr std::int32_t SS_ST_NONE = 0;
    static constexpr std::int32_t SS_ST_REPLAY = 1;
    static constexpr std::int32_t SS_ST_EDIT_TERR = 2;
    static constexpr std::int32_t SS_ST_EDIT = 3;
    static constexpr std::int32_t SS_ST_PLAY = 4;
    static constexpr std::int32_t SS_ST_AUTOPLAY = 40;
    static constexpr std::int32_t SS_ST_NETPLAY = 5;
    static constexpr std::int32_t SS_ST_INTERNETPLAY = 6;
    static constexpr std::int32_t SS_ST_GAMEOVER = 7;

    // Rule sets.
    static constexpr std::int32_t SS_RULE_KOREA = 1;
    static constexpr std::int32_t SS_RULE_JAPAN = 2;
    static constexpr std::int32_t SS_RULE_CHINA = 3;

    // Territory modes.
    static constexpr std::int32_t GA_MODE_NORMAL = 1;
    static constexpr std::int32_t GA_MODE_ONECALL = 2;
    static constexpr std::int32_t GA_MODE_NOCALL = 3;

    // Size of the joseki book data in bytes (informative; the real resource length is used).
    static constexpr std::int32_t SIZE_JOSEKI = 1513282;

    // Search states of the board's worker hand-over.
    static constexpr std::int32_t COM_THINK_START = 1;
    static constexpr std::int32_t COM_THINK_END = -1;
    static constexpr std::int32_t COM_THINK_NONE = 0;

    // Alert kinds.
    static constexpr std::int32_t ALERT_TYPE_NONE = -1;
    static constexpr std::int32_t ALERT_TYPE_YN = 0;
    static constexpr std::int32_t ALERT_TYPE_OK = 1;

    // What Yes or OK of an alert then does.
    static constexpr std::int32_t ALERT_CALLBACK_EXIT = 0;
    static constexpr std::int32_t ALERT_CALLBACK_TORYO = 1;
    static constexpr std::int32_t ALERT_CALLBACK_ATARI = 2;
    static constexpr std::int32_t ALERT_CALLBACK_PASS = 3;
    static constexpr std::int32_t ALERT_CALLBACK_HINTPASS = 4;
    static constexpr std::int32_t ALERT_CALLBACK_SAVEERR = 5;  // a notice; OK only closes it
};
