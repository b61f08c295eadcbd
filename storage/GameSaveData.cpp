/*
 * Stores the settings as a fixed sequence of fields, which Load must mirror exactly. Two flags of
 * 1 byte, nine integers of 4 and the 50 checksum integers make 2 + 36 + 200 = 238 bytes, the
 * STORED_SIZE.
 */
#include "GameSaveData.h"

ByteWriter& GameSaveData::Save(ByteWriter& binWriter) {
    ByteWriter& w = ByteSerialize::Save(binWriter);
    Write(w, s_bEffect);
    Write(w, s_nLastStone);
    Write(w, s_bJoseki);
    Write(w, s_nZoomMode);
    Write(w, s_nControlMode);
    Write(w, s_nGameType);
    Write(w, s_nHumanID);
    Write(w, s_nLevel);
    Write(w, s_nBoardID);
    Write(w, s_nHandiID);
    Write(w, s_nKomiID);
    // Must stay last: the digest goes into the record's final 16 bytes, which are this array's
    // last four integers.
    Write(w, std::span<const std::int32_t>(checksum), 0, -1);
    return w;
}

ByteReader& GameSaveData::Load(ByteReader& binReader) {
    ByteReader& r = ByteSerialize::Load(binReader);
    Read(r, s_bEffect);
    Read(r, s_nLastStone);
    Read(r, s_bJoseki);
    Read(r, s_nZoomMode);
    Read(r, s_nControlMode);
    Read(r, s_nGameType);
    Read(r, s_nHumanID);
    Read(r, s_nLevel);
    Read(r, s_nBoardID);
    Read(r, s_nHandiID);
    Read(r, s_nKomiID);
    Read(r, std::span<std::int32_t>(checksum), 0, -1);
    return r;
}
