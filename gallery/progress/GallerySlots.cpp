/*
 * Maps a character index to its save slot and reads, checks and merges the record kept there.
 * Saving loads the stored record first, adds the new board's cells and writes the whole record
 * back. Cells of the other board sizes pass through unchanged.
 */
#include "GallerySlots.h"

#include <limits>

#include "InstalledCharacter.h"
#include "Swtich_SaveData.h"

namespace gallery {

std::optional<int> GallerySlotOf(int character) {
    // The installed count comes from the preferences file; its slot number must still fit.
    if (!IsInstalledCharacter(character) || character > std::numeric_limits<int>::max() - kFirstGallerySlot)
        return std::nullopt;
    return kFirstGallerySlot + character;
}

bool IsExistGalleryData(int slot) {
    Swtich_SaveData& saveData = Swtich_SaveData::GetSlot(slot, true);
    saveData.ReadBytes(true);
    return saveData.readCheckFlag;
}

bool LoadGalleryData(int slot, GameGalleryData& record) {
    auto loaded = LoadRecord<GameGalleryData>(Swtich_SaveData::GetSlot(slot, true).ReadBytes(true));
    if (!loaded) return false;
    record = *loaded;
    return true;
}

bool SaveGalleryData(int slot, int boardSize, const GameGalleryData::CellArray& board) {
    GameGalleryData record;
    // Set before the load, so it lasts only when no record could be read; a loaded record brings
    // its own number.
    record.galleryNumber = slot;
    LoadGalleryData(slot, record);
    // For a size without a cell array nothing is merged, yet the record is still written.
    if (GameGalleryData::CellArray* kept = record.CellsOf(boardSize)) {
        for (int x = 0; x < boardSize; ++x)
            for (int k = 0; k < boardSize; ++k)
                if (board[x + k * boardSize] == 1) (*kept)[x + k * boardSize] = 1;
    }
    std::vector<std::uint8_t> bytes = record.GetBytes();
    return Swtich_SaveData::GetSlot(slot, true).Write(bytes);
}

}  // namespace gallery
