#pragma once

#include <array>
#include <cstdint>

#include "ByteSerialize.h"

// The player's options and the last game settings, kept in the settings slot (238 bytes).
class GameSaveData : public ByteSerialize {
  public:
    static constexpr std::size_t CHECKSUM_COUNT = 50;
    static constexpr std::size_t STORED_SIZE = 238;

    bool s_bEffect = false;
    std::int32_t s_nLastStone = 0;
    bool s_bJoseki = false;
    std::int32_t s_nZoomMode = 0;
    std::int32_t s_nControlMode = 0;
    std::int32_t s_nGameType = 0;
    std::int32_t s_nHumanID = 0;
    std::int32_t s_nLevel = 0;
    std::int32_t s_nBoardID = 0;
    std::int32_t s_nHandiID = 0;
    std::int32_t s_nKomiID = 0;
    // Zero but for its last 16 bytes, which receive the slot digest.
    std::array<std::int32_t, CHECKSUM_COUNT> checksum{};

    using ByteSerialize::Load;
    using ByteSerialize::Save;
    ByteWriter& Save(ByteWriter& binWriter) override;
    ByteReader& Load(ByteReader& binReader) override;
};
