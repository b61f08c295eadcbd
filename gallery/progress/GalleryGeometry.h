#pragma once

#include <optional>

#include "Lumo/Math.h"

namespace gallery {

// Every character picture is a 1280 x 1280 square; an N x N board divides it into N x N cells
// inside a border strip, and the edge cells take the strip next to them.
inline constexpr int kPictureSide = 1280;
// The widest punched block: a 9 x 9 corner cell, 140 px plus its 10 px border.
inline constexpr int kLargestCellSide = 150;

struct CellGrid {
    int lines;
    int border;
    int cell;
};

// The grid of a 9, 13 or 19 line board; nothing for any other size.
std::optional<CellGrid> GridOf(int boardSize);

// Cell (x, k) in picture pixels with the origin at the bottom-left corner; x is the column from
// the left, k the row from the bottom. The N x N rectangles tile the picture exactly.
Lumo::RectInt CellRect(const CellGrid& grid, int x, int k);

}  // namespace gallery
