#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "GameGalleryData.h"

namespace gallery {

// The uncover mask of the picture: one byte per pixel, index px + py * 1280 with py counted from
// the bottom edge; 1 = uncovered.
using MaskTable = std::vector<std::uint8_t>;
inline constexpr std::size_t kMaskBytes = 1638400;

// A new all-zero table.
MaskTable NewMaskTable();

// Marks the block [startX, startX + width) x [startY, startY + height); parts outside the picture
// are left out.
void setMaskBytes(MaskTable& mask, int startX, int startY, int width, int height);

// Marks the rectangle of every set cell of an N x N board (nothing for other sizes).
void MaskCells(MaskTable& mask, int boardSize, const GameGalleryData::CellArray& cells);

// The uncovered share as the screens show it: count / 1 638 400 * 100 in single precision,
// truncated, so 16 384 pixels are exactly 1 and only a fully uncovered picture is 100.
int PercentageOf(std::size_t uncoveredPixels);
int MaskPercentage(const MaskTable& mask);

}  // namespace gallery
