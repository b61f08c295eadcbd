#pragma once

#include <cstdint>

// The game's own enumerations. Their numbers are stored in the settings record.
namespace IgoGame {

// Screen identifiers; there is no screen 0.
enum class WND_LIST : std::int32_t {
    WND_NONE = -1,
    WND_TITLE = 1,
    WND_OPTION = 2,
    WND_RULESET = 3,
    WND_KIFU_SAVE = 4,
    WND_KIFU_OPEN = 5,
    WND_GAME = 6,
    WND_GALLERY = 7,
    WND_GALLERY_DETAIL = 8,
    WND_CHARACTER_SELECT = 9,
};

enum class GAME_TYPE : std::int32_t { COM_MAN = 0, MAN_MAN = 1, COM_COM = 2 };

enum class LASTMOVE_ID : std::int32_t { LASTMOVE_NONE = 0, LASTMOVE_NUMBER = 1, LASTMOVE_RECT = 2 };

enum class ZOOM_MODE : std::int32_t { ZOOM_NONE = 0, ZOOM_AUTO = 1, ZOOM_MANUAL = 2, ZOOM_COUNT = 3 };

enum class CONTROL_MODE : std::int32_t {
    CONTROL_TOUCH = 0,
    CONTROL_CURSOR = 1,
    CONTROL_MANUAL = 2,
    CONTROL_COUNT = 3,
};

// Who takes Black in a game against the computer (values of Global::m_nHumanID).
enum class SENTE : std::int32_t { SENTE_MAN = 0, SENTE_COM = 1, SENTE_NIGIRI = 2 };

enum class BOARDSIZE : std::int32_t { BOARD6 = 0, BOARD9 = 1, BOARD13 = 2, BOARD19 = 3 };

enum class PLAYER : std::int32_t { PLAYER_MAN = 0, PLAYER_1 = 0, PLAYER_COM = 1, PLAYER_2 = 1 };

enum class LEVEL : std::int32_t { LV_LOW = 0, LV_MID = 1, LV_HIGH = 2, LV_MOST = 3, LV_COUNT = 4 };

enum class ON_OFF : std::int32_t { OFF = 0, ON = 1 };

enum class CALLTYPE : std::int32_t { CALL_OFF = 0, CALL_A = 1, CALL_B = 2 };

}  // namespace IgoGame
