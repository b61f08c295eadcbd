/*
 * Checks board points and names them for GTP, whose rows count from the bottom while y counts from
 * the top.
 */
#include "GtpCoordinate.h"

#include <string_view>

namespace IgoSlot {
namespace {
constexpr std::string_view GTP_COLUMNS = "ABCDEFGHJKLMNOPQRSTUVWXYZ";
}  // namespace

bool OnBoard(std::int32_t x, std::int32_t y, std::int32_t boardSize) {
    return x >= 0 && y >= 0 && x < boardSize && y < boardSize;
}

std::optional<std::string> GtpCoordinate(std::int32_t x, std::int32_t y, std::int32_t boardSize) {
    if (!OnBoard(x, y, boardSize) || boardSize > std::int32_t(GTP_COLUMNS.size())) return std::nullopt;
    // On 19 lines (3, 15) takes column D and row 19 - 15 = 4, giving "D4".
    return std::string(1, GTP_COLUMNS[std::size_t(x)]) + std::to_string(boardSize - y);
}

}  // namespace IgoSlot
