#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "ByteSerialize.h"

// The settings of one game, in the order of the engine's int[9] array and of the record file.
class PLAY_SETTING : public ByteSerialize {
  public:
    static constexpr std::size_t FIELD_COUNT = 9;

    std::int32_t nBlackPlayer = 0;
    std::int32_t nWhitePlayer = 0;
    std::int32_t nHandicap = 0;
    std::int32_t nBoardSize = 0;
    std::int32_t nComLevel = 0;
    std::int32_t nGomi = 0;  // komi in tenths of a point
    std::int32_t nRule = 0;
    std::int32_t nExComLevel = 0;
    std::int32_t nMasterEngine = 0;

    std::array<std::int32_t, FIELD_COUNT> exportData() const;
    void importData(std::span<const std::int32_t, FIELD_COUNT> data);
    PLAY_SETTING cloneObject() const { return *this; }

    using ByteSerialize::Load;
    using ByteSerialize::Save;
    ByteWriter& Save(ByteWriter& binWriter) override;
    ByteReader& Load(ByteReader& binReader) override;

    bool operator==(const PLAY_SETTING& other) const { return exportData() == other.exportData(); }
};
