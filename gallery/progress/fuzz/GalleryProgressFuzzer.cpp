// A character's progress slot holding any bytes, sealed with a valid digest so that the record
// parser is reached: the load the gallery does, its mask and percentage, and the merge of one
// game's cells saved back into the slot.
//
// Input: one byte choosing the game's board size, 361 bytes of the game's cells, then the file.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GalleryMask.h"
#include "GallerySlots.h"
#include "GameGalleryData.h"
#include "SlotDigest.h"
#include "SlotTestSupport.h"

namespace {

using CellArray = GameGalleryData::CellArray;

constexpr int kSlot = gallery::kFirstGallerySlot;
constexpr std::array kRecordSizes = {9, 13, 19};
// The last one is no board the record keeps.
constexpr std::array kGameSizes = {9, 13, 19, 7};

void Require(bool holds) {
    if (!holds) __builtin_trap();
}

// A whole percentage; 100 at least when one board size has every cell (the union may reach it too).
void RequirePercentageOf(const GameGalleryData& record) {
    gallery::MaskTable mask = gallery::NewMaskTable();
    bool oneSizeWhole = false;
    for (int lines : kRecordSizes) {
        const CellArray& cells = *record.CellsOf(lines);
        gallery::MaskCells(mask, lines, cells);
        oneSizeWhole = oneSizeWhole || std::all_of(cells.begin(), cells.begin() + lines * lines,
                                                   [](std::uint8_t cell) { return cell == 1; });
    }
    const int percentage = gallery::MaskPercentage(mask);
    Require(percentage >= 0 && percentage <= 100 && (!oneSizeWhole || percentage == 100));
}

// Cells are only ever added, and only the game's own board size, within its N x N cells.
void RequireMerged(const GameGalleryData& before, int lines, const CellArray& game,
                   const GameGalleryData& after) {
    for (int size : kRecordSizes) {
        const CellArray& kept = *before.CellsOf(size);
        const CellArray& merged = *after.CellsOf(size);
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const bool won = size == lines && i < std::size_t(lines * lines) && game[i] == 1;
            Require(merged[i] == (won ? 1 : kept[i]));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    slot_test::DataFolder();  // the slots' folder, before the first slot is made
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 + CellArray{}.size()) return 0;
    const int lines = kGameSizes[data[0] % kGameSizes.size()];
    CellArray game{};
    std::copy_n(data + 1, game.size(), game.begin());
    std::vector<std::uint8_t> file(data + 1 + game.size(), data + size);
    SlotDigest::Seal(file);
    slot_test::WriteFile(slot_test::SlotPath(kSlot), file);

    GameGalleryData stored;
    const bool loaded = gallery::LoadGalleryData(kSlot, stored);

    Require(gallery::SaveGalleryData(kSlot, lines, game));
    GameGalleryData merged;
    Require(gallery::LoadGalleryData(kSlot, merged));
    Require(merged.galleryNumber == (loaded ? stored.galleryNumber : kSlot));
    RequireMerged(stored, lines, game, merged);
    // The merged record holds every stored cell too; its percentage is the one shown next.
    RequirePercentageOf(merged);
    return 0;
}
