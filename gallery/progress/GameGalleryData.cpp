/*
 * Picks the cell array for a board size and converts the record to and from its stored bytes. Save
 * and Load go through the same fields in the same order, so a change to one needs the same change
 * in the other.
 */
#include "GameGalleryData.h"

#include <span>
#include <utility>

GameGalleryData::CellArray* GameGalleryData::CellsOf(int boardSize) {
    // as_const selects the const overload; without it this function would call itself without end.
    return const_cast<CellArray*>(std::as_const(*this).CellsOf(boardSize));
}

const GameGalleryData::CellArray* GameGalleryData::CellsOf(int boardSize) const {
    switch (boardSize) {
        case 9:
            return &byIniBoard9;
        case 13:
            return &byIniBoard13;
        case 19:
            return &byIniBoard19;
        default:
            return nullptr;
    }
}

ByteWriter& GameGalleryData::Save(ByteWriter& binWriter) {
    ByteWriter& w = ByteSerialize::Save(binWriter);
    // The fields add up to 4 + 3 * 361 + 50 * 4 = 1287 bytes, equal to STORED_SIZE.
    Write(w, galleryNumber);
    Write(w, std::span<const std::uint8_t>(byIniBoard9), 0, -1);
    Write(w, std::span<const std::uint8_t>(byIniBoard13), 0, -1);
    Write(w, std::span<const std::uint8_t>(byIniBoard19), 0, -1);
    Write(w, std::span<const std::int32_t>(checkSum), 0, -1);
    return w;
}

ByteReader& GameGalleryData::Load(ByteReader& binReader) {
    ByteReader& r = ByteSerialize::Load(binReader);
    Read(r, galleryNumber);
    Read(r, std::span<std::uint8_t>(byIniBoard9), 0, -1);
    Read(r, std::span<std::uint8_t>(byIniBoard13), 0, -1);
    Read(r, std::span<std::uint8_t>(byIniBoard19), 0, -1);
    Read(r, std::span<std::int32_t>(checkSum), 0, -1);
    return r;
}
