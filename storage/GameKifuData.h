#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ByteSerialize.h"
#include "MOVE.h"
#include "PLAY_SETTING.h"

// One saved game (kifu) as kept in the record slots.
class GameKifuData : public ByteSerialize {
  public:
    static constexpr std::size_t BOARD_POINTS = 361;
    static constexpr std::size_t CHECKSUM_COUNT = 50;

    std::int32_t name_length = 0;  // in UTF-16 code units
    std::string name;              // UTF-8; after Load it ends in one U+0000
    std::int32_t date_length = 0;
    std::string date;  // "yyyy-MM-dd HH:mm:ss"
    std::int32_t nSelChaNum = 0;
    std::int32_t toryo = 0;
    std::int32_t gameStatus = 0;
    std::int32_t kifuSize = 0;                            // entries of Kifu: moves + 1
    std::array<std::uint8_t, BOARD_POINTS> byIniBoard{};  // start position, index x + 19 * y
    PLAY_SETTING playset;
    std::vector<MOVE> Kifu;  // entry 0 is the head, its nStoneNum the number of moves
    std::array<std::int32_t, CHECKSUM_COUNT> checkSum{};

    // Sets a text together with its length in UTF-16 code units.
    void SetName(const std::string& text);
    void SetDate(const std::string& text);

    using ByteSerialize::Load;
    using ByteSerialize::Save;
    ByteWriter& Save(ByteWriter& binWriter) override;
    // A kifuSize that is negative or larger than the rest of the buffer could hold fails the
    // read before any move is allocated.
    ByteReader& Load(ByteReader& binReader) override;
};
