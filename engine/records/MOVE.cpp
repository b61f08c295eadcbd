/*
 * Converts a move to and from the engine's six integers and its 14 stored bytes, keeping one field
 * order throughout.
 */
#include "MOVE.h"

namespace {
// Cuts to 16 bits and reads them as signed: 65535 becomes -1 and 65536 becomes 0.
std::int16_t Low16(std::int32_t value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}
}  // namespace

std::array<std::int32_t, MOVE::FIELD_COUNT> MOVE::exportData() const {
    return {nStoneNum, nStoneColor, x, y, nTime, nDeadCount};
}

void MOVE::importData(std::span<const std::int32_t, FIELD_COUNT> data) {
    nStoneNum = Low16(data[0]);
    nStoneColor = Low16(data[1]);
    x = Low16(data[2]);
    y = Low16(data[3]);
    // The one 32-bit field, so it is taken whole.
    nTime = data[4];
    nDeadCount = Low16(data[5]);
}

// The order and width of these writes are the stored format: four shorts, an int and a short. Load
// must match it step by step.
ByteWriter& MOVE::Save(ByteWriter& binWriter) {
    ByteWriter& w = ByteSerialize::Save(binWriter);
    Write(w, nStoneNum);
    Write(w, nStoneColor);
    Write(w, x);
    Write(w, y);
    Write(w, nTime);
    Write(w, nDeadCount);
    return w;
}

ByteReader& MOVE::Load(ByteReader& binReader) {
    ByteReader& r = ByteSerialize::Load(binReader);
    Read(r, nStoneNum);
    Read(r, nStoneColor);
    Read(r, x);
    Read(r, y);
    Read(r, nTime);
    Read(r, nDeadCount);
    return r;
}
