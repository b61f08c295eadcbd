#pragma once

#include <cstdint>
#include <span>

#include "GameGalleryData.h"
#include "PLAY_SETTING.h"

namespace gallery {

using ConstBoard = std::span<const std::uint8_t, GameGalleryData::CELL_COUNT>;

// Whether a point uncovers its cell for the human side: its territory (dead enemy stones in it
// included) and its living stones do, the opponent's territory and neutral points do not. With
// Black human (also in a two-player game) Black's points count, with only White human White's;
// with no human player every point uncovers.
bool IsUncovered(const PLAY_SETTING& players, std::uint8_t area, std::uint8_t stone);

// The cells (x + k * N, k = N - 1 - y) that the territory board `area` and the position `board`
// (both index y * 19 + x) uncover on an N x N board; all zero for sizes other than 9, 13 and 19.
GameGalleryData::CellArray UncoveredCells(const PLAY_SETTING& players, int boardSize, ConstBoard area,
                                          ConstBoard board);

}  // namespace gallery
