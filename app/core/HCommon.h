#pragma once

#include <cstdint>

// Board-level codes shared with the engine and kept in stored records.
class HCommon {
  public:
    HCommon() = delete;

    // Colours (every board-shaped array holds these).
    static constexpr std::int32_t SS_NONE = -1;
    static constexpr std::int32_t SS_EMPTY = 0;
    static constexpr std::int32_t SS_WHITE = 1;
    static constexpr std::int32_t SS_BLACK = 2;

    // Engine move codes.
    static constexpr std::int32_t GAME_NONE = 4096;
    static constexpr std::int32_t GAME_PASS = 8192;
    static constexpr std::int32_t GAME_PASSPOS = 602;
    static constexpr std::int32_t GAME_MOVE = 16384;
    static constexpr std::int32_t GAME_STOP = 16448;

    // Board sizes.
    static constexpr std::int32_t SIZE6 = 6;
    static constexpr std::int32_t SIZE7 = 7;
    static constexpr std::int32_t SIZE8 = 8;
    static constexpr std::int32_t SIZE9 = 9;
    static constexpr std::int32_t SIZE13 = 13;
    static constexpr std::int32_t SIZE19 = 19;

    // Notice identifiers.
    static constexpr std::int32_t IDS_ATARI = 0;
    static constexpr std::int32_t IDS_PASS = 1;
    static constexpr std::int32_t IDS_HINT_PASS = 2;

    // Placement results: non-negative means recorded, negative means refused (-6 has no name).
    static constexpr std::int32_t SS_SUICIDE = 3;
    static constexpr std::int32_t SS_PASS = 2;
    static constexpr std::int32_t SS_DANSU = 1;
    static constexpr std::int32_t SS_OK = 0;
    static constexpr std::int32_t SS_NOTPLACE = -1;
    static constexpr std::int32_t SS_COUNTOVER = -2;
    static constexpr std::int32_t SS_OUTBOARD = -3;
    static constexpr std::int32_t SS_PRESTONE = -4;
    static constexpr std::int32_t SS_PAEPOS = -5;
    static constexpr std::int32_t SS_NOSTONE = -7;
    static constexpr std::int32_t SS_NO_SUICIDE = -8;
};
