#include "GtpCoordinate.h"

#include <string_view>

namespace IgoSlot {
namespace {
constexpr std::string_view GTP_COLUMNS = "ABCDEFGHJKLMNOPQRSTUVWXYZ";
constexpr std::int32_t SGF_MAX_SIZE = 52;
}  // namespace

bool OnBoard(std::int32_t x, std::int32_t y, std::int32_t boardSize) {
    return x >= 0 && y >= 0 && x < boardSize && y < boardSize;
}

std::optional<std::string> GtpCoordinate(std::int32_t x, std::int32_t y, std::int32_t boardSize) {
    if (!OnBoard(x, y, boardSize) || boardSize > std::int32_t(GTP_COLUMNS.size())) return std::nullopt;
    return std::string(1, GTP_COLUMNS[std::size_t(x)]) + std::to_string(boardSize - y);
}

std::optional<std::string> SgfCoordinate(std::int32_t x, std::int32_t y, std::int32_t boardSize) {
    if (!OnBoard(x, y, boardSize) || boardSize > SGF_MAX_SIZE) return std::nullopt;
    auto letter = [](std::int32_t i) { return char(i < 26 ? 'a' + i : 'A' + (i - 26)); };
    return std::string{letter(x), letter(y)};
}

}  // namespace IgoSlot
