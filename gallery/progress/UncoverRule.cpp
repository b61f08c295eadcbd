/*
 * Turns a territory board and a position into gallery cells by asking for each point whether it
 * counts for the human side.
 */
#include "UncoverRule.h"

#include "GalleryGeometry.h"
#include "HCommon.h"
#include "MBridge.h"

namespace gallery {
namespace {

// Everything but the opponent's territory and the empty or foreign points nobody owns.
bool OwnedBy(std::uint8_t colour, std::uint8_t opponent, std::uint8_t area, std::uint8_t stone) {
    if (area == opponent) return false;
    // Where the area is empty, only a stone of the human's own colour counts.
    if (area == HCommon::SS_EMPTY) return stone == colour;
    return true;
}

}  // namespace

bool IsUncovered(const PLAY_SETTING& players, std::uint8_t area, std::uint8_t stone) {
    if (players.nBlackPlayer == MBridge::SS_MAN)
        return OwnedBy(HCommon::SS_BLACK, HCommon::SS_WHITE, area, stone);
    if (players.nWhitePlayer == MBridge::SS_MAN)
        return OwnedBy(HCommon::SS_WHITE, HCommon::SS_BLACK, area, stone);
    return true;
}

GameGalleryData::CellArray UncoveredCells(const PLAY_SETTING& players, int boardSize, ConstBoard area,
                                          ConstBoard board) {
    GameGalleryData::CellArray cells{};
    if (!GridOf(boardSize)) return cells;
    const int n = boardSize;
    for (int x = 0; x < n; ++x)
        for (int k = 0; k < n; ++k) {
            // Board rows are 19 apart at every size and run opposite to k: on a 9 line board, x =
            // 2 and k = 0 read point 8 * 19 + 2 = 154 and set cell 2.
            const int point = (n - 1 - k) * 19 + x;
            if (IsUncovered(players, area[point], board[point])) cells[x + k * n] = 1;
        }
    return cells;
}

}  // namespace gallery
