#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace IgoSlot {

// Whether (x, y) is a point of a board of `boardSize` lines (x to the right, y downward, 0-based).
bool OnBoard(std::int32_t x, std::int32_t y, std::int32_t boardSize);

// The GTP name of a point, "A1" at the lower left with the letter I skipped ("D4", "Q16");
// nothing for a point off the board or a board wider than the 25 letters.
std::optional<std::string> GtpCoordinate(std::int32_t x, std::int32_t y, std::int32_t boardSize);

}  // namespace IgoSlot
