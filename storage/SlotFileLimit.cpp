#include "SlotFileLimit.h"

#include "GameKifuData.h"
#include "GameSaveData.h"
#include "IgoEngine.h"

namespace SlotFileLimit {
namespace {

constexpr int SETTINGS_SLOT = 108;
constexpr int FIRST_GALLERY_SLOT = 600;
// A gallery progress record has one fixed length.
constexpr std::size_t GALLERY_RECORD_SIZE = 1287;

constexpr std::size_t INT_SIZE = 4;

// count + 1 code units of UTF-8, none longer than 3 bytes.
constexpr std::size_t StoredText(std::size_t units) {
    return INT_SIZE + 3 * (units + 1);
}

constexpr std::size_t MaxGameRecord(std::size_t moves) {
    const std::size_t counts = 4 * INT_SIZE;  // nSelChaNum, toryo, gameStatus, kifuSize
    return 2 * StoredText(MAX_TEXT_UNITS) + counts + GameKifuData::BOARD_POINTS +
           PLAY_SETTING::FIELD_COUNT * INT_SIZE + MOVE::STORED_SIZE * (moves + 1) +
           GameKifuData::CHECKSUM_COUNT * INT_SIZE;
}

}  // namespace

const std::size_t MAX_MOVES = IGO_KIFU_CAPACITY;

std::size_t MaxBytes(int slot) {
    if (slot == SETTINGS_SLOT) return GameSaveData::STORED_SIZE;
    if (slot >= FIRST_GALLERY_SLOT) return GALLERY_RECORD_SIZE;
    return MaxGameRecord(MAX_MOVES);  // the record slots, and the largest kind for any other number
}

}  // namespace SlotFileLimit
