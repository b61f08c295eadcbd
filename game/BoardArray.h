#pragma once
// Board-shaped arrays: 361 entries for every board size, point (x, y) at y * 19 + x, values the
// engine's colour codes (SS_EMPTY, SS_WHITE, SS_BLACK).

#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

inline constexpr int kBoardCells = 361;
inline constexpr int kBoardStride = 19;
using BoardArray = std::array<std::uint8_t, kBoardCells>;

inline constexpr std::size_t BoardIndex(int x, int y) {
    return static_cast<std::size_t>(y * kBoardStride + x);
}

}  // namespace game
