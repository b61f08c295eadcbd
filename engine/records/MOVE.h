#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "ByteSerialize.h"

// One entry of a move record. Entry 0 of a record is the head, whose nStoneNum is the number of moves.
class MOVE : public ByteSerialize {
  public:
    static constexpr std::size_t FIELD_COUNT = 6;
    static constexpr std::size_t STORED_SIZE = 14;

    std::int16_t nStoneNum = 0;
    std::int16_t nStoneColor = 0;
    std::int16_t x = 0;  // -1 with y = -1 for a pass
    std::int16_t y = 0;
    std::int32_t nTime = 0;
    std::int16_t nDeadCount = 0;

    bool isPass() const { return x == -1 && y == -1; }

    // Each field widened with its sign.
    std::array<std::int32_t, FIELD_COUNT> exportData() const;
    // The 16-bit fields keep the low 16 bits of their element.
    void importData(std::span<const std::int32_t, FIELD_COUNT> data);
    MOVE cloneObject() const { return *this; }

    using ByteSerialize::Load;
    using ByteSerialize::Save;
    ByteWriter& Save(ByteWriter& binWriter) override;
    ByteReader& Load(ByteReader& binReader) override;

    bool operator==(const MOVE& other) const { return exportData() == other.exportData(); }
};

// Declared with the records exchanged with the engine; no operation uses it.
struct POINT {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
