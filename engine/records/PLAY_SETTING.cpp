/*
 * Moves the nine settings between named fields, the engine's array and stored bytes; the order in
 * exportData governs all three.
 */
#include "PLAY_SETTING.h"

// importData must use the same positions, or settings would silently trade places.
std::array<std::int32_t, PLAY_SETTING::FIELD_COUNT> PLAY_SETTING::exportData() const {
    return {nBlackPlayer, nWhitePlayer, nHandicap,   nBoardSize,   nComLevel,
            nGomi,        nRule,        nExComLevel, nMasterEngine};
}

void PLAY_SETTING::importData(std::span<const std::int32_t, FIELD_COUNT> data) {
    nBlackPlayer = data[0];
    nWhitePlayer = data[1];
    nHandicap = data[2];
    nBoardSize = data[3];
    nComLevel = data[4];
    nGomi = data[5];
    nRule = data[6];
    nExComLevel = data[7];
    nMasterEngine = data[8];
}

ByteWriter& PLAY_SETTING::Save(ByteWriter& binWriter) {
    ByteWriter& w = ByteSerialize::Save(binWriter);
    // Storing through exportData keeps the file order equal to the array order.
    for (std::int32_t field : exportData()) Write(w, field);
    return w;
}

ByteReader& PLAY_SETTING::Load(ByteReader& binReader) {
    ByteReader& r = ByteSerialize::Load(binReader);
    // Read into a local array first, then assigned together by importData.
    std::array<std::int32_t, FIELD_COUNT> fields{};
    for (std::int32_t& field : fields) Read(r, field);
    importData(fields);
    return r;
}
