/*
 * Packs a board size, a position and an owner map into a byte image of fixed length, and unpacks
 * it only for the same size and position. Bytes leaves the last 16 bytes zero for the slot's
 * digest; Read does not check that digest, only the content.
 */
#include "KeptCount.h"

#include <algorithm>

#include "HCommon.h"

namespace kept_count {
namespace {

constexpr std::size_t kDigestBytes = 16;
constexpr std::size_t kBoardAt = 1;
constexpr std::size_t kAreaAt = kBoardAt + game::kBoardCells;
// One size byte, two boards and the digest: 2 * kBoardCells + 17 bytes in all.
constexpr std::size_t kFileBytes = kAreaAt + game::kBoardCells + kDigestBytes;

game::BoardArray BoardAt(std::span<const std::uint8_t> file, std::size_t at) {
    game::BoardArray board{};
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(at), board.size(), board.begin());
    return board;
}

// Every owner a colour code, and nothing owned off the board.
bool IsTerritory(const game::BoardArray& area, int boardSize) {
    // Runs over the full stride rather than boardSize, so cells outside a smaller board are
    // checked as well: with boardSize 9, a colour at x = 9 is refused.
    for (int y = 0; y < game::kBoardStride; ++y)
        for (int x = 0; x < game::kBoardStride; ++x) {
            const int owner = area[game::BoardIndex(x, y)];
            const bool onBoard = x < boardSize && y < boardSize;
            if (owner == HCommon::SS_EMPTY) continue;
            if (!onBoard || (owner != HCommon::SS_BLACK && owner != HCommon::SS_WHITE)) return false;
        }
    return true;
}

}  // namespace

std::vector<std::uint8_t> Bytes(int boardSize, const game::BoardArray& board, const game::BoardArray& area) {
    std::vector<std::uint8_t> file(kFileBytes, 0);
    file[0] = static_cast<std::uint8_t>(boardSize);
    std::copy(board.begin(), board.end(), file.begin() + kBoardAt);
    std::copy(area.begin(), area.end(), file.begin() + kAreaAt);
    return file;
}

std::optional<game::BoardArray> Read(std::span<const std::uint8_t> file, int boardSize,
                                     const game::BoardArray& board) {
    // The length test goes first because file[0] and both BoardAt copies rely on it.
    if (file.size() != kFileBytes || file[0] != boardSize) return std::nullopt;
    if (BoardAt(file, kBoardAt) != board) return std::nullopt;
    game::BoardArray area = BoardAt(file, kAreaAt);
    if (!IsTerritory(area, boardSize)) return std::nullopt;
    return area;
}

}  // namespace kept_count
