#pragma once

#include "GameGalleryData.h"

namespace gallery {

// The save slot of a character's progress: 600 + its index in the installed pack.
inline constexpr int kFirstGallerySlot = 600;
inline int GallerySlotOf(int character) {
    return kFirstGallerySlot + character;
}

// Whether the slot's file exists and passes its digest check.
bool IsExistGalleryData(int slot);

// Replaces `record` with the record stored in the slot; false, with `record` unchanged, when the
// slot is missing, damaged or too short for a record.
bool LoadGalleryData(int slot, GameGalleryData& record);

// Adds the set cells of an N x N board (x + k * N) to the slot's record and stores it. Cells are
// only ever set; a missing or damaged record starts afresh. False when the record could not be
// stored (the slot then keeps its previous record).
bool SaveGalleryData(int slot, int boardSize, const GameGalleryData::CellArray& board);

}  // namespace gallery
