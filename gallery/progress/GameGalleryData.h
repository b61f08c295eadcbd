#pragma once

#include <array>
#include <cstdint>

#include "ByteSerialize.h"

// The saved progress of one character: which cells of its picture finished games have uncovered,
// per board size (1 287 bytes, kept in slot 600 + character index).
class GameGalleryData : public ByteSerialize {
  public:
    static constexpr std::size_t CELL_COUNT = 361;
    static constexpr std::size_t CHECKSUM_COUNT = 50;
    static constexpr std::size_t STORED_SIZE = 1287;
    // Cell x + k * N of an N x N board, k counted from the bottom row; 1 = uncovered.
    using CellArray = std::array<std::uint8_t, CELL_COUNT>;

    std::int32_t galleryNumber = 0;  // the slot first written to; informative only
    CellArray byIniBoard9{};
    CellArray byIniBoard13{};
    CellArray byIniBoard19{};
    // Zero but for its last 16 bytes, which receive the slot digest.
    std::array<std::int32_t, CHECKSUM_COUNT> checkSum{};

    // The cells kept for a board of that many lines; nullptr for sizes other than 9, 13 and 19.
    CellArray* CellsOf(int boardSize);
    const CellArray* CellsOf(int boardSize) const;

    using ByteSerialize::Load;
    using ByteSerialize::Save;
    ByteWriter& Save(ByteWriter& binWriter) override;
    ByteReader& Load(ByteReader& binReader) override;
};
