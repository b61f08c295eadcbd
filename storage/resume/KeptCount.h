#pragma once
// The territory of a kept game being counted, in a slot of its own beside the kept game (the
// record has no place for it): the board size, the position it was counted on and the owner of
// every point. It counts only for the position it was made for.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "BoardArray.h"

namespace kept_count {

// The bytes to store, the slot's digest still to be put in.
std::vector<std::uint8_t> Bytes(int boardSize, const game::BoardArray& board, const game::BoardArray& area);
// The territory `file` holds for `board` of `boardSize` lines; nothing when it holds none, or one
// made for another position.
std::optional<game::BoardArray> Read(std::span<const std::uint8_t> file, int boardSize,
                                     const game::BoardArray& board);

}  // namespace kept_count
